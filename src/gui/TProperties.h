#pragma once
// One complete look of a GUI object (position, picture, text, colours,
// alpha, scale, blend speed). Record fields that are empty are "unset": the
// set does not give them and drawing falls back to the standard set.

#include <memory>
#include <optional>
#include <string>

#include "gui/ImageFont.h"
#include "gui/TAlpha.h"
#include "gui/TDim.h"
#include "gui/TRGB.h"
#include "gui/TScale.h"
#include "gui/TShadow.h"

class TImg;
using TImgPtr = std::shared_ptr<TImg>;

class TProperties {
 public:
  std::string id;  // property class name; empty for other sets
  int action = 0;  // 0 standard, 1 OVER, 2 CLICK, 3 UNACTIVE
  int visible = 0;
  int active = 0;
  TDim dim;
  int dimAlign = 0;  // 0 none, 1 left, 2 up, 3 down, 4 right
  std::optional<TDim> addDim;
  std::optional<TAlpha> alpha;
  std::optional<TShadow> shadow;
  std::optional<TScale> scale;
  TImgPtr img;
  std::optional<TRGB> rgb;
  std::string txt;
  std::optional<TAlpha> tAlpha;
  std::optional<TShadow> tShadow;
  std::optional<TScale> tScale;
  std::optional<TRGB> tRgb;
  FontPtr font;
  std::optional<TRGB> outRgb;  // text outline colour; no outline when unset
  std::optional<TDim> textAddDim;
  std::string onClick;  // handler names kept from the file
  std::string onOver;
  std::string pinToString;  // id of the anchor object
  std::string url;
  std::string fontUrl;
  float stepP = 1.0f;  // blend speed handed to the object

  // Takes the class's values for what this set leaves unset; the state,
  // the urls and the speed always come from the class.
  void copyFromProperties(const TProperties& src);
};
using TPropertiesPtr = std::shared_ptr<TProperties>;

TPropertiesPtr CopyProperties(const TPropertiesPtr& src);
int ActionFromString(const std::string& s);

float LerpValue(float a, float b, float t);
TRGB LerpRGB(const TRGB& c1, const TRGB& c2, float t);
void SetScaleLerp(const TScale& s1, const TScale& s2, float t);
void SetColorRGB(const TRGB& c);
