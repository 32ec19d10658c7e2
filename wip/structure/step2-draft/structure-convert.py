import re,sys
def addinc(s, inc):
    if inc in s: return s
    lines=s.split('\n')
    idx=[k for k,l in enumerate(lines) if l.startswith('#include "')]
    top=[k for k in idx if not any(lines[j].startswith('#if') for j in range(0,k))]
    if not top: top=idx
    pos=top[-1]+1
    for k in top:
        if k!=idx[0] and lines[k] > inc: pos=k; break
    lines.insert(pos, inc)
    return '\n'.join(lines)
for p in sys.argv[1:]:
    s=open(p).read(); o=s
    s=s.replace('#include "core/TextUtils.h"','#include "util/Text.h"').replace('#include "gui/TextCase.h"','#include "util/Text.h"')
    s=s.replace('#include "effects/Motion.h"','#include "util/Math.h"').replace('#include "platform/Utf8.h"','#include "util/Utf8.h"')
    s=re.sub(r'\bUpperCase\(','upperCase(',s); s=re.sub(r'\bTrimBlanks\(','trimControls(',s); s=re.sub(r'\bSameNoCase\(','sameNoCase(',s)
    s=s.replace('motion::','').replace('codepointCount(','codePointCount(')
    if 'float sinDeg(float degrees) { return std::sin(degrees * 3.14159265358979f / 180.0f); }\n' in s:
        s=s.replace('float sinDeg(float degrees) { return std::sin(degrees * 3.14159265358979f / 180.0f); }\n','')
        s=addinc(s,'#include "util/Math.h"')
    s=s.replace('int now() { return platform::sys().millisecs(); }\n','using platform::now;\n')
    if not p.startswith('tests/'):
        s2=re.sub(r'std::printf\("((?:[^"\\]|\\.)*)\\n"', r'logs::linef("\1"', s)
        s2=re.sub(r'std::fprintf\(stderr, "((?:[^"\\]|\\.)*)\\n"', r'logs::errorLinef("\1"', s2)
        s2=re.sub(r'logs::linef\("%s", (\w+)\.c_str\(\)\)', r'logs::line(\1)', s2)
        s2=re.sub(r'logs::errorLinef\("%s", (\w+)\.c_str\(\)\)', r'logs::errorLine(\1)', s2)
        if s2!=s: s=addinc(s2,'#include "util/Log.h"')
    else:
        lines=s.split('\n'); out=[]; decl=[]
        for l in lines:
            if re.match(r'^\}',l): decl=[]
            l=l.replace('using testing::internal::CaptureStdout;','').replace('using testing::internal::GetCapturedStdout;','')
            m=re.match(r'^(\s*)(?:testing::internal::)?CaptureStdout\(\);(.*)$',l)
            if m:
                ind=len(m.group(1))
                if ind in decl: l=m.group(1)+'logged.take();'+m.group(2)
                else: decl.append(ind); l=m.group(1)+'logs::LogCapture logged;'+m.group(2)
            l=re.sub(r'(?:testing::internal::)?GetCapturedStdout\(\)','logged.take()',l)
            out.append(l)
        s2='\n'.join(out)
        if s2!=s: s=addinc(s2,'#include "util/Log.h"')
    s=re.sub(r'namespace \{\n\n\n+','namespace {\n\n',s)
    s=re.sub(r'namespace \{\n\n\}  // namespace\n\n?','',s)
    if s!=o: open(p,'w').write(s); print('converted',p)
