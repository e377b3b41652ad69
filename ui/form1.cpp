#include "ui/form1.h"

#include "assets/drawn_pictures.h"
#include "platform/module_sound_player.h"
#include "platform/system_colours.h"
#include "quiz/clock_random_source.h"
#include "quiz/shown_text.h"
#include "ui/controls_for_rules.h"
#include "ui/form1_layout.h"

namespace ui {
namespace {

namespace layout = form1_layout;
using platform::windowColour;
using platform::windowTextColour;

platform::TwipRect pieceBox(const quiz::PrefectureRow& row) {
    return {row.left, row.top, row.width, row.height};
}

// The count and the coins' times stand on the window's colour and follow the desktop's scheme
// with it; the name tag's face is fixed, and so is the colour of its text.
platform::LabelStyle onTheWindow() {
    return {windowColour(), windowTextColour()};
}

platform::LabelStyle nameTag() {
    return {layout::kLightYellow, layout::kTextOnFaces, true, Qt::AlignHCenter};
}

} // namespace

Form1::Form1(assets::MainWindowPictures pictures)
    : Form1(std::make_unique<platform::ModuleSoundPlayer>(),
            std::make_unique<quiz::ClockRandomSource>(), std::move(pictures)) {}

Form1::Form1(std::unique_ptr<quiz::SoundPlayer> sound, std::unique_ptr<quiz::RandomSource> random,
             assets::MainWindowPictures pictures)
    : sound_(std::move(sound)), random_(std::move(random)), pictures_(std::move(pictures)) {
    setWindowTitle(QString::fromUtf8(quiz::shown_text::kMainWindowCaption));
    setWindowIcon(assets::mainIcon());
    setClientGeometry(layout::kClientArea);
    setPicture([this](qreal ratio) { return pictures_.coloredMap(ratio); });
    createControls();
    controlsForRules_ = std::make_unique<ControlsForRules>(*this);
    game_ = std::make_unique<quiz::Game>(controlsForRules_->controls(), *sound_, *random_);

    connectHandlers();
    describeForScreenReaders();
    game_->Form_Load();
}

Form1::~Form1() = default;

// Controls are created from back to front, since a later one is drawn over an earlier one; the
// window draws the pieces, coins and labels itself, under its buttons. Their pictures are drawn
// when first shown, for the screen's pixel ratio: each piece when it is first asked, the coin
// with the first coin won, the blank map when it is first chosen.
void Form1::createControls() {
    for (std::int16_t i = 0; i < quiz::kPrefectureCount; ++i)
        image1_.set(i, new platform::Image(
                           *this, pieceBox(quiz::kPrefectures[i]),
                           [this, i](QSize, qreal ratio) { return pictures_.piece(i, ratio); },
                           Qt::CrossCursor));
    label2_ = new platform::Label(*this, layout::kLabel2, onTheWindow());
    for (std::int16_t i = 0; i < quiz::kCoinSlotCount; ++i)
        image2_.set(i, new platform::Image(*this, layout::kCoinSlots[i].coin, &assets::coinPicture,
                                           Qt::ArrowCursor));
    for (std::int16_t i = 0; i < quiz::kCoinSlotCount; ++i)
        label3_.set(i, new platform::Label(*this, layout::kCoinSlots[i].time, onTheWindow()));
    label1_ = new platform::Label(*this, layout::kLabel1, nameTag());
    command1_ =
        new platform::Button(this, layout::kCommand1, QString::fromUtf8(layout::kCommand1Caption),
                             layout::kLightYellow, layout::kTextOnFaces);
    command2_ =
        new platform::Button(this, layout::kCommand2, QString::fromUtf8(layout::kCommand2Caption),
                             layout::kLightGreen, layout::kTextOnFaces);
    const platform::PictureBoxStyle boxStyle{windowColour(), true};
    picture1_ = new platform::PictureBox(
        this, layout::kPicture1, [this](qreal ratio) { return pictures_.blankMap(ratio); },
        boxStyle);
    picture2_ = new platform::PictureBox(
        this, layout::kPicture2, [this](qreal ratio) { return pictures_.coloredMap(ratio); },
        boxStyle);
    picture1_->hide();
    picture2_->hide();
    command3_ =
        new platform::Button(this, layout::kCommand3, QString::fromUtf8(layout::kCommand3Caption),
                             layout::kLightGreen, layout::kTextOnFaces);
    setTabOrder(command1_, command2_);
    setTabOrder(command2_, command3_);
    timer1_ = new platform::Timer(this, layout::kClockInterval, false);
}

// The desktop's scheme or font changed while the game runs: the labels are drawn again in them.
// The buttons and the window read both whenever they paint.
void Form1::changeEvent(QEvent* event) {
    Window::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        styleLabels();
}

void Form1::styleLabels() {
    label1_->setStyle(nameTag());
    label2_->setStyle(onTheWindow());
    for (std::int16_t i = 0; i < quiz::kCoinSlotCount; ++i)
        label3_(i).setStyle(onTheWindow());
}

void Form1::connectHandlers() {
    connect(this, &platform::Window::pointerMoved, this,
            [this](std::int16_t button, std::int16_t shift, float x, float y) {
                game_->Form_MouseMove(button, shift, x, y);
            });
    connect(command1_, &QPushButton::clicked, this, [this] {
        sound_->prepare();
        game_->Command1_Click();
    });
    connect(command2_, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(command3_, &QPushButton::clicked, this, &Form1::Command3_Click);
    for (std::int16_t i = 0; i < quiz::kPrefectureCount; ++i)
        connect(&image1_(i), &platform::Image::clicked, this,
                [this, i] { game_->Image1_Click(i); });
    connect(timer1_, &platform::Timer::tick, this, [this] { game_->Timer1_Timer(); });
}

// The buttons and the name tag are read by their captions, which follow the game. The count and
// the coins say what their numbers are.
void Form1::describeForScreenReaders() {
    setAccessibleName(windowTitle());
    command1_->setAccessibleDescription(QStringLiteral("新しいゲームを始める"));
    command2_->setAccessibleDescription(QStringLiteral("地図を隠す"));
    command3_->setAccessibleDescription(QStringLiteral("地図を表示する"));
    label1_->setAccessibleDescription(QStringLiteral("問題の都道府県、ゲームの後はかかった時間"));
    const auto nameTheCount = [this](const QString& count) {
        label2_->setAccessibleName((QStringLiteral("置いた数 ") + count).trimmed());
    };
    nameTheCount(label2_->text());
    connect(label2_, &platform::Label::captionChanged, this, nameTheCount);
    for (std::int16_t i = 0; i < quiz::kCoinSlotCount; ++i)
        connect(
            &label3_(i), &platform::Label::captionChanged, this, [this, i](const QString& time) {
                image2_(i).setAccessibleName(QStringLiteral("コイン%1:%2").arg(i + 1).arg(time));
            });
}

// The window shares the hidden box's picture; nothing else changes.
void Form1::Command2_Click() {
    setPicture(Picture1().source());
}

void Form1::Command3_Click() {
    setPicture(Picture2().source());
}

} // namespace ui
