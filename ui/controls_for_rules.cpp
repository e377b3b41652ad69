/*
 * Wraps each of the form's pieces, coins, labels, button and timer in an adapter held in this
 * object's own arrays and fields, then points the rules' control set at those adapters, so this
 * object must stay in place while controls() is used.
 */
#include "ui/controls_for_rules.h"

#include "ui/form1.h"

#include <cstddef>
#include <cstdint>

namespace ui {

ControlsForRules::ControlsForRules(const Form1& form)
    : label1_(form.Label1()), label2_(form.Label2()), command1_(form.Command1()),
      timer1_(form.Timer1()) {
    for (std::int16_t i = 0; i < quiz::kPrefectureCount; ++i) {
        image1_[static_cast<std::size_t>(i)] = Image(form.Image1(i));
        controls_.Image1.set(i, &image1_[static_cast<std::size_t>(i)]);
    }
    for (std::int16_t i = 0; i < quiz::kCoinSlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        image2_[slot] = Image(form.Image2(i));
        label3_[slot] = Label(form.Label3(i));
        controls_.Image2.set(i, &image2_[slot]);
        controls_.Label3.set(i, &label3_[slot]);
    }
    controls_.Label1 = &label1_;
    controls_.Label2 = &label2_;
    controls_.Command1 = &command1_;
    controls_.Timer1 = &timer1_;
}

} // namespace ui
