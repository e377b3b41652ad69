// Lists the shortcuts of the user's Start menu (its Programs folder) as the Windows shell reads
// them, one a line in UTF-8: the shortcut's name, the program it starts and the folder it starts
// it in, separated by tabs. The installer's test reads what its shortcut means, not its bytes.

#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
    return result;
}

std::wstring programsFolder() {
    PWSTR path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Programs, 0, nullptr, &path)))
        result = path;
    CoTaskMemFree(path);
    return result;
}

// Prints the shortcut's line; false when the shell cannot read it.
bool printShortcut(const std::wstring& file, const std::wstring& name) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return false;
    IPersistFile* persisted = nullptr;
    PIDLIST_ABSOLUTE item = nullptr;
    wchar_t target[MAX_PATH] = L"";
    wchar_t folder[MAX_PATH] = L"";
    // The shell starts the item the shortcut holds; the path beside it is kept in the system's
    // narrow code page alone by some writers (Wine's), which cannot hold every name.
    const bool read =
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted))) &&
        SUCCEEDED(persisted->Load(file.c_str(), STGM_READ)) && SUCCEEDED(link->GetIDList(&item)) &&
        SHGetPathFromIDListW(item, target) &&
        SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH));
    CoTaskMemFree(item);
    if (persisted)
        persisted->Release();
    link->Release();
    if (read)
        std::printf("%s\t%s\t%s\n", utf8(name).c_str(), utf8(target).c_str(), utf8(folder).c_str());
    return read;
}

} // namespace

int main() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const std::wstring folder = programsFolder();
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*.lnk").c_str(), &found);
    bool allRead = !folder.empty();
    if (search != INVALID_HANDLE_VALUE) {
        do {
            allRead = printShortcut(folder + L"\\" + found.cFileName, found.cFileName) && allRead;
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    CoUninitialize();
    return allRead ? 0 : 1;
}
