/*
 * Draws, from the banner and ball pictures and the layout's boxes, what the title window should
 * show after each reveal step, and names the step a grab shows by comparing it with every such
 * scene. Steps not yet run stay covered in the base colour; the last step's ball is drawn over
 * that colour, clipped to its box.
 */
#include "tests/support/title_scene.h"

#include "assets/asset_ids.h"
#include "assets/title_layout.h"
#include "platform/placement.h"
#include "tests/support/pictures_by_id.h"
#include "tests/support/screen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <vector>

namespace e2e {
namespace {

namespace layout = assets::title_layout;

constexpr QSize kClientSize(432, 232);
// A grab must agree with a scene on at least 99% of its pixels to count as showing it.
constexpr double kSceneMatch = 0.99;

QPixmap ballOfStep(int step) {
    return step == kTitleSteps - 1 ? test::picture(assets::kGlobe)
                                   : test::picture(assets::ballId(step));
}

} // namespace

QImage titleScene(int stepsRun) {
    const QColor boxColour = QGuiApplication::palette().color(QPalette::Base);
    QImage scene(kClientSize, QImage::Format_RGB32);
    scene.fill(Qt::white);
    QPainter painter(&scene);
    painter.drawPixmap(0, 0, test::picture(assets::kTitleBanner));
    for (int step = stepsRun; step < kTitleSteps; ++step)
        painter.fillRect(platform::pixelRect(layout::kCoverBoxes[step]), boxColour);
    if (stepsRun > 0) {
        const QRect ball = platform::pixelRect(layout::kBallBoxes[stepsRun - 1]);
        painter.fillRect(ball, boxColour);
        painter.setClipRect(ball);
        painter.drawPixmap(ball.topLeft(), ballOfStep(stepsRun - 1));
    }
    return scene;
}

std::optional<int> titleStepShown(const QImage& seen) {
    // The kTitleSteps + 1 scenes are drawn once, on the first call, and reused.
    static const std::vector<QImage> scenes = [] {
        std::vector<QImage> drawn;
        for (int step = 0; step <= kTitleSteps; ++step)
            drawn.push_back(titleScene(step));
        return drawn;
    }();
    const QRect all(QPoint(0, 0), kClientSize);
    std::optional<int> best;
    double bestShare = kSceneMatch;
    for (int step = 0; step <= kTitleSteps; ++step) {
        const double share = shareAlike(seen, scenes[step], all);
        // With >=, a later step that matches as well as an earlier one wins the tie.
        if (share >= bestShare) {
            best = step;
            bestShare = share;
        }
    }
    return best;
}

} // namespace e2e
