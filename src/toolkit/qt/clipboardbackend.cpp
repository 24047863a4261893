/*
 * Moves pictures and file lists between the toolkit and the system clipboard through Qt. In a GUI
 * application, images come out as PNG bytes, and file lists are written both as URLs and in the
 * GNOME copied-files form. Without a GUI application, two process-wide stores are used instead.
 * Setting one of those stores clears the other, so the local clipboard holds only one kind at a
 * time.
 */
#include "toolkit/backend/clipboardbackend.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include "toolkit/qt/qtconvert.h"

namespace qv {
namespace {
// Without a window system the clipboard of this process holds pictures and file lists too.
std::string& localImage() {
  // Heap-allocated and never deleted, so the store stays usable even during static destruction.
  static std::string* local = new std::string;
  return *local;
}
std::vector<std::string>& localFiles() {
  static auto* local = new std::vector<std::string>;
  return *local;
}
const char kCopiedFiles[] = "x-special/gnome-copied-files";
// True only when the application object is a QGuiApplication or a subclass of it; a plain
// QCoreApplication, or no application at all, counts as having no window system.
bool gui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

std::string ClipboardBackend::ClipboardImage() {
  if (!gui()) return localImage();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // An empty string means there is no image.
  if (!data || !data->hasImage()) return {};
  QImage image = qvariant_cast<QImage>(data->imageData());
  if (image.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Whatever image format the clipboard offers is re-encoded as PNG.
  image.save(&buffer, "PNG");
  return png.toStdString();
}

bool ClipboardBackend::SetClipboardImage(const std::string& bytes) {
  QImage image;
  // The bytes must decode as an image in any format Qt reads; otherwise nothing changes. In local
  // mode the bytes are stored as given, not re-encoded, so ClipboardImage returns them unchanged.
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()))) return false;
  if (!gui()) {
    localImage() = bytes;
    localFiles().clear();
    return true;
  }
  QGuiApplication::clipboard()->setImage(image);
  return true;
}

std::vector<std::string> ClipboardBackend::ClipboardFiles() {
  if (!gui()) return localFiles();
  std::vector<std::string> out;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return out;
  QList<QUrl> urls;
  if (data->hasFormat(kCopiedFiles)) {
    // "copy" or "cut", then one URI a line.
    QList<QByteArray> lines = data->data(kCopiedFiles).split('\n');
    for (int i = 1; i < lines.size(); ++i)
      if (!lines[i].trimmed().isEmpty()) urls << QUrl::fromEncoded(lines[i].trimmed());
  } else if (data->hasUrls()) {
    urls = data->urls();
  }
  // URLs that are not local files, such as http ones, are dropped.
  for (const QUrl& u : urls)
    if (u.isLocalFile()) out.push_back(QtConvert::Str(u.toLocalFile()));
  return out;
}

void ClipboardBackend::SetClipboardFiles(const std::vector<std::string>& paths) {
  if (!gui()) {
    localFiles() = paths;
    localImage().clear();
    return;
  }
  auto* data = new QMimeData;
  QList<QUrl> urls;
  QByteArray copied = "copy";
  for (const std::string& p : paths) {
    QUrl u = QUrl::fromLocalFile(QtConvert::Str(p));
    urls << u;
    copied += "\n" + u.toEncoded();
  }
  data->setUrls(urls);
  data->setData(kCopiedFiles, copied);
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace qv
