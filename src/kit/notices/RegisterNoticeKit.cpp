/*
 * Registers `NoticeBackground` alone; banners derived from `NoticePanel` are not covered here.
 */
#include "kit/notices/RegisterNoticeKit.h"

#include "engine/content/Type.h"
#include "kit/notices/NoticeBackground.h"

namespace com::Ostavel {

void RegisterNoticeKit() {
    Types::Register<NoticeBackground>();
}

}
