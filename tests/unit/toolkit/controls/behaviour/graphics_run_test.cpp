// Painting through the canvas, pictures, and the application's message loop.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/tform.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/graphics/tpicture.h"
#include "toolkit/graphics/tpngobject.h"
#include "toolkit/qt/qtwidgetpeer.h"
#include "toolkit/stdctrls/tpaintbox.h"

using namespace qv;

namespace {

TEST(Graphics, BitmapCanvasDrawsAndPicturesLoadByExtension) {
  TBitmap bmp;
  bmp.SetSize(20, 10);
  TCanvas* c = bmp.Canvas();
  c->Brush()->SetColor(clRed);
  // FillRect paints with the brush and LineTo with the pen, so row 5 turns blue while the rest
  // stays red.
  c->FillRect({0, 0, 20, 10});
  c->Pen()->SetColor(clBlue);
  c->MoveTo(0, 5);
  c->LineTo(20, 5);
  EXPECT_EQ(c->Pixel(3, 2), clRed);
  EXPECT_EQ(c->Pixel(3, 5), clBlue);
  c->SetPixel(1, 1, clLime);
  EXPECT_EQ(c->Pixel(1, 1), clLime);
  // Reading a pixel outside the 20x10 bitmap gives clNone.
  EXPECT_EQ(c->Pixel(30, 1), clNone);

  std::string path = "/tmp/qv_pic_" + std::to_string(getpid()) + ".png";
  TPNGObject png;
  png.Assign(&bmp);
  png.SaveToFile(path);
  TPicture pic;
  // The picture picks its graphic class from the file, here TPNGObject for the .png written above.
  pic.LoadFromFile(path);
  ASSERT_NE(pic.Graphic(), nullptr);
  EXPECT_EQ(pic.Graphic()->ClassName(), "TPNGObject");
  EXPECT_EQ(pic.Width(), 20);
  TBitmap copy;
  copy.Assign(pic.Graphic());
  EXPECT_EQ(copy.Canvas()->Pixel(3, 5), clBlue);
  unlink(path.c_str());
  // Once the file is removed, loading it throws.
  EXPECT_THROW(pic.LoadFromFile(path), std::exception);
}

TEST(Graphics, PaintBoxPaintsThroughItsCanvas) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 200);
  auto* box = new TPaintBox(&form);
  box->SetParent(&form);
  box->SetBounds(10, 10, 50, 50);
  struct Paints {
    int n = 0;
  } paints;
  box->SetOnPaint(MakeMethod(
      +[](void* d, TObject* sender) {
        ++static_cast<Paints*>(d)->n;
        TCanvas* c = static_cast<TPaintBox*>(sender)->Canvas();
        c->Brush()->SetColor(clGreen);
        c->FillRect({0, 0, 50, 50});
      },
      &paints));
  form.Show();
  QWidget* w = static_cast<QtWidgetPeer*>(box->Peer())->Widget();
  // Grabbing the widget renders it, which runs OnPaint. The fill shows at the box's centre as
  // clGreen, (0,128,0).
  QImage shot = w->grab().toImage();
  EXPECT_GE(paints.n, 1);
  EXPECT_EQ(shot.pixelColor(25, 25), QColor(0, 128, 0));
}

TEST(ApplicationLoop, RunEndsWhenTheMainFormCloses) {
  TApplication* app = TApplication::Instance();
  // The application is one instance shared by all tests, so the terminated flag is cleared before
  // each Run and again afterwards.
  app->ResetTerminated();
  auto* form = app->CreateForm(TClassInfo::Find("TForm"));
  app->SetMainForm(form);
  int closes = 0;
  form->SetOnClose(MakeMethod(
      +[](void* d, TObject*, TCloseAction*) { ++*static_cast<int*>(d); }, &closes));
  // The close is queued to fire after Run has entered its loop; closing the main form ends Run.
  QTimer::singleShot(50, [form] { form->Close(); });
  app->Run();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(app->Terminated());
  EXPECT_FALSE(app->Running());
  app->ResetTerminated();
  QTimer::singleShot(20, [app] { app->Terminate(); });
  // The second Run does not show the form and ends only through Terminate.
  app->SetShowMainForm(false);
  app->Run();  // ends on Terminate as well
  delete form;
  app->ResetTerminated();
}

}  // namespace
