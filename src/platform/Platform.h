#pragma once
// The narrow interfaces through which the game reaches the outside world:
// window and drawing, input, audio, clock and the process. Two backends
// implement them: platform/sdl (a real window) and platform/headless
// (offscreen, virtual clock, scripted input) for tests and tools.
//
// Game code reaches the active backend through platform::current().
// Random numbers and files do not depend on the backend and live in
// Random.h and Files.h.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Straight (not premultiplied) RGBA pixels, 4 bytes per pixel, rows top to
// bottom without padding.
struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  PixelBuffer() = default;
  PixelBuffer(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  std::uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// The byte order of a pixel's four bytes.
enum class PixelOrder { Rgba, Bgra };

// A picture whose size is known and whose pixels are yet to be made, such as
// a file whose header has been read: it writes them straight into the
// memory where the drawing layer keeps them, without a copy beside it.
class PixelSource {
 public:
  virtual ~PixelSource() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Writes every row, top to bottom, `pitch` bytes apart, each pixel as
  // four bytes of straight colour in the given order. False when the pixels
  // cannot be had (a damaged file); the rows are then unspecified. Called
  // once.
  virtual bool write(std::uint8_t* rows, std::size_t pitch, PixelOrder order) = 0;
  // Every pixel into a buffer of its own, straight RGBA, through write.
  // False for an empty picture or pixels that cannot be had.
  bool readAll(PixelBuffer& out) {
    if (width() <= 0 || height() <= 0) return false;
    out = PixelBuffer(width(), height());
    return write(out.rgba.data(), static_cast<std::size_t>(out.width) * 4, PixelOrder::Rgba);
  }
};

// Picture flags for Graphics::createImage.
enum ImageFlags : int {
  kImageDefault = 0,
  kImageFiltered = 1,  // smooth (bilinear) scaling and rotation
  kImageMipmapped = 2,
};

enum class Blend { Alpha, Light };  // Light is additive

// A picture uploaded to the drawing layer. The handle is the point of the
// picture (in its own pixels) that is placed on the drawing position.
class Image {
 public:
  virtual ~Image() = default;
  int width() const { return width_; }
  int height() const { return height_; }
  float handleX = 0.0f;
  float handleY = 0.0f;
  void setHandle(float x, float y) {
    handleX = x;
    handleY = y;
  }
  void midHandle() { setHandle(width_ / 2.0f, height_ / 2.0f); }
  // False once the drawing layer that made the picture is gone, so that a
  // cache kept across a change of platform (tests do that) makes it again.
  virtual bool usable() const { return true; }
  // Whether pixel (x, y) of the picture is not fully transparent; false
  // outside it. Pictures without a recorded mask are solid throughout.
  bool solidAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return !solid_ || (*solid_)[static_cast<size_t>(y) * width_ + x];
  }
  using SolidMask = std::shared_ptr<const std::vector<bool>>;
  const SolidMask& solidMask() const { return solid_; }

 protected:
  Image(int w, int h) : width_(w), height_(h) {}
  // One flag per pixel, rows top to bottom.
  void setSolidMask(SolidMask mask) { solid_ = std::move(mask); }

 private:
  int width_;
  int height_;
  SolidMask solid_;
};
using ImagePtr = std::shared_ptr<Image>;

// Window, frame buffer and the 2D drawing state. Every drawing call uses
// the current colour, alpha, scale, rotation and blend; coordinates are
// logical pixels of the 1024 x 768 screen.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // Display. Opening replaces a display that is already open.
  virtual bool openDisplay(int width, int height, bool fullscreen) = 0;
  virtual bool fullscreen() const = 0;
  virtual void setTitle(const std::string& utf8) = 0;
  virtual void setIcon(const PixelBuffer& icon) = 0;
  // Shows the finished frame at once (pacing is done by the caller).
  virtual void present() = 0;
  // Lets go of the buffers drawing keeps from frame to frame to save making
  // them afresh (they are as large as the window); called when a screen
  // closes, since the next one may never need them so large.
  virtual void releaseScratch() {}

  // Pictures.
  virtual ImagePtr createImage(const PixelBuffer& pixels, int flags) = 0;
  // The same picture as createImage of the pixels the source writes; null
  // when it writes none. Here they go through a buffer of their own.
  virtual ImagePtr createImageFrom(PixelSource& source, int flags) {
    PixelBuffer pixels;
    if (!source.readAll(pixels)) return nullptr;
    return createImage(pixels, flags);
  }
  // A second picture showing the same pixels as img, without a copy of
  // them, with a handle of its own (at 0, 0). Null when img cannot be
  // shared (a canvas, or a picture of another drawing layer).
  virtual ImagePtr shareImage(const ImagePtr& img) {
    (void)img;
    return nullptr;
  }

  // Drawing state.
  void setColor(float r, float g, float b) {
    r_ = r;
    g_ = g;
    b_ = b;
  }
  float colorR() const { return r_; }
  float colorG() const { return g_; }
  float colorB() const { return b_; }
  void setAlpha(float a) { alpha_ = a; }
  float alpha() const { return alpha_; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  void setBlend(Blend b) { blend_ = b; }
  Blend blend() const { return blend_; }

  // Clears the frame to black.
  virtual void cls() = 0;
  // The whole picture with its own handle at (x, y), scaled and rotated
  // around the handle.
  void drawImage(const Image& img, float x, float y) {
    drawImageRect(img, x, y, 0, 0, static_cast<float>(img.width()), static_cast<float>(img.height()), img.handleX,
                  img.handleY);
  }
  // The source rectangle (sx, sy, sw, sh) of the picture, drawn with its
  // size sw x sh (times the current scale) so that the point (hx, hy) of the
  // rectangle lands on (x, y); rotation turns around that point.
  virtual void drawImageRect(const Image& img, float x, float y, float sx, float sy, float sw, float sh, float hx,
                             float hy) = 0;
  // Filled rectangle in the current colour, alpha and blend; scaled from
  // and rotated around (x, y).
  virtual void drawRect(float x, float y, float w, float h) = 0;

  // The frame drawn so far, 1024 x 768 logical pixels.
  virtual PixelBuffer readFrame() = 0;

  // Drawing offscreen, for parts of the picture that stay the same from
  // frame to frame. A canvas is a picture of the whole frame: drawing sent
  // to it and the canvas then drawn at (0, 0) give the very pixels that the
  // same drawing sent to the frame would have given. Null when the drawing
  // layer cannot draw offscreen. A canvas stops being usable when the
  // display changes size, and must then be made again.
  virtual ImagePtr createCanvas() = 0;
  // Sends cls and every drawing call to the canvas, or back to the frame
  // when canvas is null.
  virtual void drawInto(Image* canvas) = 0;

  // Pixel-accurate collisions through 32 layers (bits of a mask). A picture
  // is placed as drawImage would draw it now: its handle on (x, y), with the
  // current scale and rotation. collideImage first tests it against the
  // pictures written into testLayers (true when a solid pixel of it covers
  // a solid pixel of one of them), then writes it into writeLayers.
  void resetCollisions(unsigned layers = 0xFFFFFFFFu);
  bool collideImage(const Image& img, float x, float y, unsigned testLayers, unsigned writeLayers);

 private:
  struct PlacedImage {
    Image::SolidMask solid;
    int width, height;
    float handleX, handleY, x, y, scaleX, scaleY, rotation;
    unsigned layers;
    bool solidAt(int px, int py) const;
  };
  std::vector<PlacedImage> collisions_;
  float r_ = 255, g_ = 255, b_ = 255;
  float alpha_ = 1.0f;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  Blend blend_ = Blend::Alpha;
};

// Mouse, keyboard and game controller. Positions are logical pixels. Hits are counted since
// the last time they were asked for, and asking clears the count.
class Input {
 public:
  virtual ~Input() = default;
  virtual float mouseX() = 0;
  virtual float mouseY() = 0;
  virtual int mouseHit(int button) = 0;  // 1 left, 2 right, 3 middle
  virtual bool mouseDown(int button) = 0;
  virtual int mouseZ() = 0;  // wheel counter
  virtual int keyHit(int vkey) = 0;
  virtual bool keyDown(int vkey) = 0;
  // Next typed character (a Unicode code point), 0 when none is waiting.
  virtual char32_t getChar() = 0;
  virtual void flushKeys() = 0;
  virtual void flushMouse() = 0;
  // The game controller that plays (platform::pad buttons); a backend
  // without one reports nothing.
  virtual int padHit(int button) {
    (void)button;
    return 0;
  }
  virtual bool padDown(int button) {
    (void)button;
    return false;
  }
};

// A loaded sound. Looping is fixed when it is loaded.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual bool looping() const = 0;
  // Length in milliseconds.
  virtual int lengthMs() const = 0;
};
using SoundPtr = std::shared_ptr<Sound>;

// One playing (or paused) instance of a sound. A channel that was stopped,
// or reached the end of a sound that does not loop, no longer plays.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void setVolume(float v) = 0;  // 0..1
  virtual void setRate(float r) = 0;    // 1 = natural speed
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void stop() = 0;
  virtual bool playing() = 0;  // true while started or paused and not finished
};
using ChannelPtr = std::shared_ptr<Channel>;

class Audio {
 public:
  virtual ~Audio() = default;
  // Ogg Vorbis or WAV; null when the file cannot be read.
  virtual SoundPtr loadSound(const std::string& path, bool loop) = 0;
  // A new channel holding the sound, paused at its start.
  virtual ChannelPtr cueSound(const SoundPtr& sound) = 0;
};

// Thrown by System::endProcess in the headless backend, so that tests can
// watch a screen end the program. The SDL backend exits instead.
struct ProcessEnded : std::runtime_error {
  explicit ProcessEnded(int c) : std::runtime_error("process ended"), code(c) {}
  int code;
};

// Clock, operating-system events and the process.
class System {
 public:
  virtual ~System() = default;
  virtual int millisecs() = 0;
  // Sleeps (headless: moves the virtual clock on without sleeping).
  virtual void delay(int ms) = 0;
  // Processes pending window messages and input.
  virtual void pollEvents() = 0;
  virtual bool suspended() = 0;           // window inactive
  virtual bool terminateRequested() = 0;  // window closed
  // A non-fatal message box. The game goes on after it.
  virtual void messageBox(const std::string& text) = 0;
  [[noreturn]] virtual void endProcess(int code) = 0;
  // Writable per-machine folder root ($XDG_DATA_HOME or ~/.local/share).
  virtual std::string userDataRoot() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Graphics& graphics() = 0;
  virtual Input& input() = 0;
  virtual Audio& audio() = 0;
  virtual System& system() = 0;
};

// The active backend. install() is called once by main() (or by a test
// fixture); current() asserts that one is installed.
void install(Platform* p);
Platform& current();
bool installed();

// Short forms for game code.
inline Graphics& gfx() { return current().graphics(); }
inline Input& input() { return current().input(); }
inline Audio& audio() { return current().audio(); }
inline System& sys() { return current().system(); }
// The millisecond clock: one-shot timers, delays and lifetimes use it.
inline int now() { return sys().millisecs(); }

}  // namespace platform
