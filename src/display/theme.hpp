/*
 * Names a palette of colours, then builds from it the styles for surfaces, texts, figures,
 * controls and charts. Widgets can hold a style by its address, as the rider dialog does when it
 * swaps none for notice, so these have to stay objects with static lifetime; inline keeps one
 * object for all the sources that include them. Fields that a style leaves out take the defaults
 * of Style. Designated initialisers must follow the order in which Style declares its fields, or
 * the code does not compile.
 */
#pragma once

#include "display/style.hpp"

// Every colour and style of the program.
namespace kavozel::theme {

namespace colour {
// Each colour holds one byte each of alpha, red, green and blue, so a leading FF is opaque.
inline constexpr Colour ink = 0xFF16202C;
inline constexpr Colour muted = 0xFF566273;
inline constexpr Colour ground = 0xFFF2F4F7;
inline constexpr Colour paper = 0xFFFFFFFF;
inline constexpr Colour stripe = 0xFFF7F8FA;
inline constexpr Colour hairline = 0xFFDFE4EB;
// Also the border of product, so a change here reaches further than the slider tracks.
inline constexpr Colour track = 0xFFD3D9E2;
// Shared by the borders of select and entry, the ground of toggleOff and the ink of dashedCurve.
inline constexpr Colour outline = 0xFF8A94A3;
inline constexpr Colour bar = 0xFF12263F;
inline constexpr Colour barLight = 0xFF2A4160;
// Rest, over and pressed: each step is darker than the one before in every channel, and the tints
// below follow the same order.
inline constexpr Colour accent = 0xFF0B6B66;
inline constexpr Colour accentOver = 0xFF0A5C58;
inline constexpr Colour accentPressed = 0xFF084A47;
inline constexpr Colour tint = 0xFFE3F2F0;
inline constexpr Colour tintOver = 0xFFD2EAE7;
inline constexpr Colour tintPressed = 0xFFBBDFDA;
inline constexpr Colour blue = 0xFF3A6DB5;
inline constexpr Colour notice = 0xFF7A4B00;
inline constexpr Colour noticeGround = 0xFFFDF3E1;
// The bar colour with an alpha of 0x73, which is 115 of 255 or about 45 percent, so what lies
// beneath stays visible. A new bar colour has to be copied here by hand.
inline constexpr Colour shade = 0x7312263F;
}  // namespace colour

// clang-format off
// Surfaces
inline constexpr Style none{};
// Several styles share their name with a colour. The colour:: prefix is needed, because a bare
// ground means this style from here on.
inline constexpr Style ground{.fill = colour::ground};
inline constexpr Style bar{.fill = colour::bar};
inline constexpr Style card{.fill = colour::paper, .border = colour::hairline, .radius = 12};
// A card with a shadow; keep the fill, border and radius of both in step.
inline constexpr Style popup{.fill = colour::paper, .border = colour::hairline, .radius = 12, .shadow = true};
inline constexpr Style shade{.fill = colour::shade};
inline constexpr Style rule{.fill = colour::hairline};
inline constexpr Style stripe{.fill = colour::stripe};
// Filled with the same colour as ground, so it stands out on paper but not on the ground itself.
inline constexpr Style well{.fill = colour::ground, .radius = 8};
inline constexpr Style cover{.fill = colour::stripe, .radius = 8, .ink = colour::muted, .size = 14, .align = Align::centre};

// Texts
inline constexpr Style display{.ink = colour::ink, .size = 34, .weight = Weight::bold, .flow = Flow::wrapped};
inline constexpr Style title{.ink = colour::ink, .size = 24, .weight = Weight::bold, .flow = Flow::shrinking};
inline constexpr Style heading{.ink = colour::ink, .size = 18, .weight = Weight::semibold, .flow = Flow::shrinking};
// Differs from heading in its flow alone, so a new size or weight belongs in both.
inline constexpr Style wrappedHeading{.ink = colour::ink, .size = 18, .weight = Weight::semibold, .flow = Flow::wrapped};
inline constexpr Style body{.ink = colour::ink, .flow = Flow::wrapped};
inline constexpr Style prose{.ink = colour::ink, .flow = Flow::paragraph};
inline constexpr Style muted{.ink = colour::muted, .flow = Flow::shrinking};
// The wrapped twin of muted, with the same ink and the default size.
inline constexpr Style mutedWrapped{.ink = colour::muted, .flow = Flow::wrapped};
inline constexpr Style blurb{.ink = colour::muted, .size = 14, .flow = Flow::paragraph};
inline constexpr Style small{.ink = colour::muted, .size = 13, .flow = Flow::wrapped};
inline constexpr Style smallCentred{.ink = colour::muted, .size = 13, .align = Align::centre};
inline constexpr Style smallHeading{.ink = colour::ink, .size = 13, .weight = Weight::semibold, .flow = Flow::shrinking};
inline constexpr Style smallRight{.ink = colour::muted, .size = 13, .align = Align::right, .flow = Flow::shrinking};
inline constexpr Style brand{.ink = colour::paper, .size = 19, .weight = Weight::semibold};
// Light ink on barLight, a shade that stands out from the darker bar.
inline constexpr Style chip{.fill = colour::barLight, .radius = 16, .ink = colour::paper, .size = 14, .align = Align::centre};
// A notice is never smaller than the body type.
inline constexpr Style notice{.fill = colour::noticeGround, .radius = 8, .ink = colour::notice, .flow = Flow::wrapped, .padding = 16};

// Figures
inline constexpr Style headline{.ink = colour::accent, .size = 42, .weight = Weight::bold, .flow = Flow::shrinking};
inline constexpr Style figure{.ink = colour::accent, .size = 26, .weight = Weight::bold, .flow = Flow::shrinking};
// The twin of figure in the second colour: equal size and weight let two results stand side by
// side as equals.
inline constexpr Style blueFigure{.ink = colour::blue, .size = 26, .weight = Weight::bold, .flow = Flow::shrinking};
inline constexpr Style amount{.ink = colour::ink, .weight = Weight::semibold, .align = Align::right, .flow = Flow::shrinking};
inline constexpr Style cell{.ink = colour::ink, .size = 15, .align = Align::right, .flow = Flow::shrinking};
// Has no padding of its own. The rider dialog uses it for its total and narrows the box by the
// padding of entry instead.
inline constexpr Style sliderValue{.ink = colour::ink, .size = 22, .weight = Weight::semibold, .align = Align::right, .flow = Flow::shrinking};
inline constexpr Style stepperValue{.ink = colour::ink, .size = 20, .weight = Weight::semibold, .align = Align::centre, .flow = Flow::shrinking};
// Size, alignment, flow and padding match entry, so a total set under a column of entries lines up
// with their digits.
inline constexpr Style enteredTotal{.ink = colour::ink, .size = 18, .align = Align::right, .flow = Flow::shrinking, .padding = 14};
inline constexpr Style choiceValue{.ink = colour::ink, .flow = Flow::shrinking};
inline constexpr Style readout{.ink = colour::ink, .weight = Weight::semibold, .flow = Flow::wrapped};

// Controls
inline constexpr Style button{.fill = colour::tint, .overFill = colour::tintOver, .pressedFill = colour::tintPressed, .radius = 8, .ink = colour::accent, .weight = Weight::semibold, .align = Align::centre};
// Starts from paper, so its over state is the plain tint, where button, already tinted at rest,
// moves on to tintOver.
inline constexpr Style link{.fill = colour::paper, .overFill = colour::tint, .pressedFill = colour::tintPressed, .border = colour::hairline, .radius = 8, .ink = colour::accent, .weight = Weight::semibold, .padding = 14};
inline constexpr Style smallButton{.fill = colour::tint, .overFill = colour::tintOver, .pressedFill = colour::tintPressed, .radius = 8, .ink = colour::accent, .size = 13, .weight = Weight::semibold, .align = Align::centre};
inline constexpr Style tipButton{.fill = colour::tint, .overFill = colour::tintOver, .pressedFill = colour::tintPressed, .radius = 8, .ink = colour::accent, .size = 20, .weight = Weight::bold, .align = Align::centre};
inline constexpr Style primaryButton{.fill = colour::accent, .overFill = colour::accentOver, .pressedFill = colour::accentPressed, .radius = 8, .ink = colour::paper, .weight = Weight::semibold, .align = Align::centre};
// Names no fill for the resting state; the ground appears under the pointer.
inline constexpr Style quietButton{.overFill = colour::tint, .pressedFill = colour::tintPressed, .radius = 8, .ink = colour::accent, .weight = Weight::semibold, .align = Align::centre};
// Meant for a dark ground: the ink is paper, which would vanish on a light surface.
inline constexpr Style barButton{.overFill = colour::barLight, .pressedFill = colour::accent, .radius = 8, .ink = colour::paper};
inline constexpr Style select{.fill = colour::paper, .overFill = colour::stripe, .pressedFill = colour::tint, .border = colour::outline, .radius = 8, .ink = colour::muted, .padding = 15};
// The padding is also read by the rider dialog to align its total, so a change here moves that
// figure too.
inline constexpr Style entry{.fill = colour::paper, .overFill = colour::stripe, .border = colour::outline, .radius = 8, .ink = colour::ink, .size = 18, .align = Align::right, .flow = Flow::shrinking, .padding = 14};
inline constexpr Style option{.overFill = colour::ground, .pressedFill = colour::tintOver, .radius = 8, .ink = colour::ink, .flow = Flow::wrapped, .padding = 14};
// Keeps the radius, flow and padding of option, so the text starts at the same place when an
// option becomes the chosen one, although its weight changes.
inline constexpr Style chosenOption{.fill = colour::tint, .overFill = colour::tintOver, .pressedFill = colour::tintPressed, .radius = 8, .ink = colour::accent, .weight = Weight::semibold, .flow = Flow::wrapped, .padding = 14};
inline constexpr Style product{.fill = colour::paper, .overFill = colour::tint, .pressedFill = colour::tintPressed, .border = colour::track, .radius = 8, .ink = colour::ink, .flow = Flow::shrinking, .padding = 14};
// The accent colour at two strengths, 0x14 or about 8 percent and 0x33 or 20 percent, so that the
// content under the button shows through. The digits are written out, so a new accent must be
// copied here.
inline constexpr Style overlayButton{.overFill = 0x140B6B66, .pressedFill = 0x330B6B66, .radius = 8};
inline constexpr Style tab{.overFill = colour::ground, .pressedFill = colour::tintOver, .radius = 8, .ink = colour::muted, .size = 15, .weight = Weight::semibold, .align = Align::centre, .flow = Flow::shrinking, .padding = 6};
// Differs from tab in its fills and ink alone. Equal size, weight and padding keep the labels from
// shifting when the choice moves.
inline constexpr Style chosenTab{.fill = colour::tint, .overFill = colour::tintOver, .pressedFill = colour::tintPressed, .radius = 8, .ink = colour::accent, .size = 15, .weight = Weight::semibold, .align = Align::centre, .flow = Flow::shrinking, .padding = 6};
inline constexpr Style tile{.fill = colour::paper, .overFill = colour::tint, .pressedFill = colour::tintPressed, .border = colour::hairline, .radius = 12, .ink = colour::accent};
inline constexpr Style track{.fill = colour::track, .radius = 3};
// Needs the same radius as track, since it is the filled part of the same groove.
inline constexpr Style filledTrack{.fill = colour::accent, .radius = 3};
inline constexpr Style thumb{.fill = colour::paper, .overFill = colour::tint, .pressedFill = colour::tintPressed, .border = colour::accent, .borderWidth = 3, .radius = 14};
inline constexpr Style toggleOn{.fill = colour::accent, .radius = 14};
inline constexpr Style toggleOff{.fill = colour::outline, .radius = 14};
// The radius is 3 less than the 14 of the toggles, which leaves an even rim of 3 when the knob is
// centred on a rounded end.
inline constexpr Style knob{.fill = colour::paper, .radius = 11};
inline constexpr Style accentInk{.ink = colour::accent};

// Charts, and the table headings that go with their curves
inline constexpr Style greenCurve{.ink = colour::accent, .size = 13, .weight = Weight::semibold, .align = Align::right, .flow = Flow::shrinking, .strokeWidth = 2.5};
// One style serves the curve and its table heading: the ink is common to both, the size and weight
// are for text, and strokeWidth is for the line.
inline constexpr Style blueCurve{.ink = colour::blue, .size = 13, .weight = Weight::semibold, .align = Align::right, .flow = Flow::shrinking, .strokeWidth = 2.5};
inline constexpr Style darkCurve{.ink = colour::ink, .size = 13, .weight = Weight::semibold, .align = Align::right, .flow = Flow::shrinking, .strokeWidth = 2.5};
// Names neither weight nor strokeWidth, so it takes the defaults and looks different from the
// solid curves by more than its dashes.
inline constexpr Style dashedCurve{.ink = colour::outline, .size = 13, .align = Align::right, .dashed = true};
// clang-format on

}  // namespace kavozel::theme
