/*
 * Holds the framework's shared message tables as function-local statics built on first call, and
 * merges chosen tables with a program's own texts into one string table.
 */
#include "framework/app/framework_strings.h"

namespace vemtra {

const plat::StringTable& FrameworkStrings() {
  // %1 and %2 are filled in by the caller when the message is shown.
  static const plat::StringTable strings = {
      {130, "データが変更されましたが、キャンセルしてよいのですか？"},
      {4001, "これ以上データを扱えません"},
      {4006, "ファイルが見つかりません\n（%1）"},
      {4011, "入力データが不適当です"},
      {4012, "数値が異常です"},
      {4013, "データがありません"},
      {4032, "実行できませんでした"},
      {kWorkFolderHeldMessage,
       "作業フォルダを他のプログラムが使用中です. このプログラムは終了します.\n（%1）\n使用中のデータシート：%2"},
      {kWorkFolderNotLockedMessage,
       "作業フォルダを使用中にできません. このプログラムは終了します.\n（%1）\n理由：%2"},
      {kUnreadableSheetMessage,
       "データシートを読み込めませんでした. OK で保存すると このファイルは置き換えられます.\n（%1）"},
      {kUnreadableFileMessage, "ファイルを読み込めませんでした\n（%1）"},
      {kDamagedSheetMessage,
       "データシートの一部を読み込めませんでした. OK で保存すると 画面の内容だけが書き込まれます. "
       "キャンセルで終了すると ファイルはそのまま残ります.\n（%1）"},
  };
  return strings;
}

const plat::StringTable& ListGridStrings() {
  static const plat::StringTable strings = {
      {901, "追加できません."},
      {902, "最大行数または最大列数です. 追加できません."},
      {903, "データが無い、または不正です."},
      {904, "上書きできません."},
      {905, "上書きできません. 指定場所が範囲外です."},
      {907, "上書きできません、同じ %1 がありません."},
      // OK of a form whose entry row holds a record neither added nor
      // overwritten (%1 the program's word for it, often empty).
      {132, "%1データが変更されましたが、追加や上書きしますか？"},
  };
  return strings;
}

const plat::StringTable& ColumnEntryGridStrings() {
  static const plat::StringTable strings = {
      {1013, "この列のデータをすべて消します.　\n （空白で上書きします.）"},
      {1014, "列全体を入れ替えて 右に移動します.　"},
      {1015, "列全体を入れ替えて 左に移動します.　"},
      {4000, "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
  };
  return strings;
}

plat::StringTable MergeStrings(std::initializer_list<const plat::StringTable*> bases, plat::StringTable own) {
  for (const plat::StringTable* base : bases)
    for (const auto& [number, text] : *base) own.emplace(number, text);  // own texts stay
  return own;
}

}  // namespace vemtra
