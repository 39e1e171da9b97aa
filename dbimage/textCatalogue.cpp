/*
 * Serves user-interface texts in English or Korean by slot number. The sparse kSlots list is
 * expanded once, on the first call to catalogueText, into two dense arrays of kCatalogueSlots
 * strings, one per language. Every slot that kSlots does not list stays an empty string. After
 * that, each lookup is plain indexing into function-local statics, and the references it returns
 * stay valid for the program's life.
 */
#include "textCatalogue.h"

#include <array>
#include <utility>

namespace {

// One catalogue entry: its slot and its text in each language. The slot must lie in
// 0..kCatalogueSlots-1, because buildBlocks indexes with it directly.
struct Slot {
    int slot;
    const char* english;
    const char* korean;
};

// clang-format off
constexpr Slot kSlots[] = {
    {0, "&Files", "화일(&F)"},
    {1, "&View", "화면목록(&V)"},
    {2, "&Help", "도움말(&H)"},
    {3, "&Station", "내선(&S)"},
    {4, "&CO", "국선(&C)"},
    {5, "&Board", "슬롯(&l)"},
    {6, "S&ystem", "시스템(&y)"},
    {7, "Station &Group", "내선그룹(&G)"},
    {8, "&ISDN Line", "ISDN 라인(&I)"},
    {9, "&Table", "테이블(&T)"},
    {10, "&NET", "네트워킹(&N)"},
    {11, "V&oIP", "VoIP(&o)"},
    {12, "G&ain && Tone", "국가별설정(&a)"},
    {13, "Configuration", "형상정보"},
    {14, "Numbering", "번호계획정보"},
    {15, "Station List", "내선목록"},
    {16, "CO List", "국선목록"},
    {17, "IP", "IP정보"},
    {18, "DB File List", "DB화일관리"},
    {19, "&Load File", "화일열기(&L)"},
    {20, "&Save File", "화일저장(&S)"},
    {21, "&Options", "환경설정(&O)"},
    {22, "&Desktop", "데스크탑(&D)"},
    {23, "E&xit", "종료(&x)"},
    {24, "&Help", "도움말(&H)"},
    {25, "&About", "대하여(&A)"},
    {26, "Digit Range Error", "디지트 범위 에러"},
    {27, "Digit Error", "디지트 에러"},
    {28, "OpenDialog cancelled.", "화일열기 취소"},
    {29, "FileOpenForWrite error", "화일열기 에러"},
    {30, "File name is [", "화일이름 ["},
    {31, "Data is already loaded to memory. Memory is cleard.", "데이타가 이미 로드되어 있습니다. 메모리를 초기화합니다."},
    {32, "FileRead error", "화일읽기 에러"},
    {33, "Data is loaded to memory successfully.", "데이타를 성공적으로 메모리에 읽었습니다."},
    {34, "Upload/Download PC Application version is [", "업로드/다운로드 PC 어플리케이션 버젼 ["},
    {35, "MP Version is [", "MP 버젼 ["},
    {36, "Same file already exist. BAK file is created.", "동일한 화일이 이미 존재합니다. BAK화일을 생성합니다."},
    {37, "FileWrite error", "화일쓰기 에러"},
    {38, " file is created.", "화일이 생성되었습니다."},
    {39, "SaveDialog cancelled.", "화일쓰기 취소"},
    {40, "Data is not loaded to memory.", "데이타가 메모리에 로드되어있지 않습니다."},
    {42, "Data file is not loaded. Load data file to memory.", "데이타 화일이 로드되어있지 않습니다. 화일을 읽어주세요."},
    {43, "Save changes to ", "변경정보의 저장은 "},
    {44, " is not exist.", " 존재하지 않습니다."},
    {45, "Save Current Desktop", "현재의 데스크탑 배열 저장"},
    {46, "Delete Saved Desktop", "저장된 데스크탑 배열 삭제"},
    {47, "Close All Child Window", "활성화된 모든 윈도우 닫기"},
    {48, "Delete 1", "1번 삭제"},
    {49, "Delete 2", "2번 삭제"},
    {50, "Delete 3", "3번 삭제"},
    {51, "Delete 4", "4번 삭제"},
    {52, "Delete 5", "5번 삭제"},
    {53, "Delete 6", "6번 삭제"},
    {54, "Delete 7", "7번 삭제"},
    {55, "Delete 8", "8번 삭제"},
    {56, "Delete 9", "9번 삭제"},
    {57, "Delete 10", "10번 삭제"},
    {91, "&Refresh", "정보읽기(&R)"},
    {92, "&Update", "저장하기(&U)"},
    {93, "&Close", "닫기(&C)"},
    {102, "Numbering Plan", "번호계획정보"},
    {201, "Wrong System File", "읽으려는 화일이 현재 Tovaspire의 시스템과 일치하지 않습니다."},
};
// clang-format on

using Block = std::array<std::string, kCatalogueSlots>;

// Block 0 gets the English texts and block 1 the Korean. Slots absent from kSlots, such as 41 or
// 58..90, keep default-constructed empty strings. A slot listed twice would keep its later entry.
std::array<Block, 2> buildBlocks() {
    std::array<Block, 2> blocks;
    for (const Slot& s : kSlots) {
        blocks[0][s.slot] = s.english;
        blocks[1][s.slot] = s.korean;
    }
    return blocks;
}

} // namespace

const std::string& catalogueText(int languageIndex, int slot) {
    // Built on the first call only; later calls reuse the same blocks.
    static const std::array<Block, 2> blocks = buildBlocks();
    static const std::string empty;
    if (slot < 0 || slot >= kCatalogueSlots) return empty;
    return blocks[languageIndex == 1 ? 1 : 0][slot];
}
