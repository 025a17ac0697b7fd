/*
 * Paints the mascot from ellipses, glyph-free, back to front: shadow, body, shine, cheeks, eyes,
 * then the mouth. Sizes are in cells, so it scales with the board, and the face hangs off the body
 * box. The controller's mouthOpen picks between the eating face and the resting one, and engine
 * time drives the chewing and the blinking, so nothing is stored between frames.
 */
#include "scenes/look/MouthLook.h"

#include <cmath>

#include "engine/Engine.h"
#include "scenes/look/LookGeometry.h"
#include "scenes/look/LookPalette.h"
#include "ui/ClassicUiController.h"

namespace qf {

namespace {
const Color kBody = Hex("#F5A623");
const Color kDark = Hex("#3B1F2B");
const Color kTongue = Hex("#FF7A8A");
}  // namespace

void MouthLook::Emit(DrawList& out, const RenderContext& ctx) const {
  // Without a controller the mouth simply stays closed.
  const bool open = ui && ui->mouthOpen;
  const float cell = ctx.PixelsPerUnit();
  const Box frame = FrameBox(ctx);
  const double now = engine().timeSeconds();
  const float w = 1.3f * cell;
  // Chewing: an open mouth bobs a little.
  const float h = (open ? 0.9f + 0.05f * Pulse(now, 0.3) : 0.78f) * cell;
  const float cx = frame.cx();
  // The body's lowest point lies 0.6 of the border's thickness below the frame's outer edge, so it
  // overlaps the ring instead of floating above it.
  const float bottom = frame.y + RefPx(ctx, kFrameBorderPx) * 0.6f;
  // The box is measured up from the bottom, so chewing moves the top while the base stays put.
  const Box body{cx - w / 2.f, bottom - h, w, h};

  AddEllipse(out, {body.x + 0.04f * cell, body.y + 0.06f * cell, body.w, body.h}, Color{0, 0, 0, 0.22f});
  AddEllipse(out, body, kBody);
  AddEllipse(out, {body.x + 0.16f * cell, body.y + 0.07f * cell, 0.44f * cell, 0.2f * cell}, Color{1, 1, 1, 0.28f});
  for (float side : {-1.f, 1.f})
    AddEllipse(out, Centered(cx + side * 0.42f * cell, body.y + 0.58f * h, 0.2f * cell, 0.12f * cell),
               Color{1.f, 0.45f, 0.5f, 0.35f});

  // Eyes: it blinks now and then, and squints with pleasure while it eats.
  const float blink = std::fmod(now, 3.7) < 0.13 ? 0.15f : 1.f;
  // A blink lasts 0.13 s in every 3.7 s and flattens the eye from 0.24 to 0.036 of a cell.
  const float eyeH = (open ? 0.12f : 0.24f * blink) * cell;
  for (float side : {-1.f, 1.f}) {
    const float ex = cx + side * 0.22f * cell;
    const float ey = body.y + 0.34f * h;
    AddEllipse(out, Centered(ex, ey, 0.2f * cell, eyeH), Color{1, 1, 1, 1});
    // The pupil is 0.12 of a cell tall and would stick out of a blinking eye or fill a squinting
    // one, so both go without.
    if (!open && blink > 0.5f)
      AddEllipse(out, Centered(ex + side * 0.02f * cell, ey + 0.02f * cell, 0.1f * cell, 0.12f * cell), kDark);
  }

  const float my = body.y + 0.7f * h;
  if (open) {
    const Box mouth = Centered(cx, my, 0.58f * cell, 0.36f * cell);
    AddEllipse(out, mouth, kDark);
    AddEllipse(out, Centered(cx, mouth.y + mouth.h * 0.75f, 0.3f * cell, 0.14f * cell), kTongue);
    for (float side : {-1.f, 1.f})
      out.Rect(cx + side * 0.09f * cell - 0.04f * cell, mouth.y + 0.02f * cell, 0.08f * cell, 0.08f * cell,
               Color{1, 1, 1, 1});
  } else {
    // A smile: a dark oval with the body's colour laid over its top half.
    AddEllipse(out, Centered(cx, my, 0.36f * cell, 0.18f * cell), kDark);
    // The cover reaches 0.025 of a cell below the middle and the dark oval 0.09, which leaves a
    // crescent 0.065 thick at its centre.
    AddEllipse(out, Centered(cx, my - 0.05f * cell, 0.4f * cell, 0.15f * cell), kBody);
  }
}

}  // namespace qf
