#pragma once
// The layer's side of a device context: the image it draws into and its painter, and what the
// rest of the layer asks of every DC (objects being deleted, images about to be read). Defined
// with CDC.
#include "CDC.h"

#include <memory>

class QImage;
class QPainter;
class QRect;

class CDCPrivate {
  public:
    // Draw into target (not owned) until detached with nullptr. Detaching ends any drawing in
    // progress, so the image can be read afterwards.
    static void AttachSurface(CDC& dc, QImage* target);
    // Objects being deleted leave every DC; an image about to be read is released by any DC
    // still drawing into it.
    static void ForgetObjectEverywhere(HGDIOBJ object);
    static bool IsSelectedAnywhere(HGDIOBJ object);
    static void ForgetBitmapWrapper(const CBitmap* wrapper);
    static void FinishDrawingInto(const QImage* image);
    // Device pixels per logical pixel of the image it draws into (1 without one).
    static int PixelsPerLogical(const CDC& dc);

    CDCPrivate();
    ~CDCPrivate();

  private:
    friend class CDC;

    static QPainter* Painter(CDC& dc);
    static void SetTarget(CDC& dc, QImage* target);
    static BOOL Blit(CDC& dc, const QRect& to, CDC* src, const QRect& from, DWORD rop);
    static bool OutsideClip(const CDC& dc, const QRect& logical);
    static void RestoreClip(const CDC& dc, QPainter* painter);

    QImage* target = nullptr;
    std::unique_ptr<QPainter> painter;
};
