<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>PhaseChangeReport</name>
    <message>
        <source>%1 changed no phase.</source>
        <translation>%1: 変更されたフェーズはありません。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed phases %2.</source>
        <translation>
            <numerusform>%1: フェーズ %2 を変更しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>phases %1</source>
        <translation>
            <numerusform>フェーズ %1</numerusform>
        </translation>
    </message>
    <message>
        <source>starting lives %1 → %2</source>
        <translation>初期残機 %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes</source>
        <translation>
            <numerusform>その他 %n バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 changed %2.</source>
        <translation>%1 で %2 が変更されました。</translation>
    </message>
</context>
<context>
    <name>RomDocument</name>
    <message>
        <source>Paint 1 Cell in Phase %1</source>
        <translation>フェーズ %1 の 1 マスを塗る</translation>
    </message>
    <message>
        <source>Paint %1 Cells in Phase %2</source>
        <translation>フェーズ %2 の %1 マスを塗る</translation>
    </message>
    <message>
        <source>%1 into Phase %2</source>
        <translation>フェーズ %2 への%1</translation>
    </message>
    <message>
        <source>Starting Lives %1 → %2</source>
        <translation>初期残機 %1 → %2</translation>
    </message>
    <message>
        <source>Import Level</source>
        <translation>レベルのインポート</translation>
    </message>
    <message>
        <source>Copy Phase %1 over %2</source>
        <translation>フェーズ %1 をフェーズ %2 に上書きコピー</translation>
    </message>
    <message>
        <source>%1 in Phase %2</source>
        <translation>%1 (フェーズ %2)</translation>
    </message>
    <message>
        <source>Import Phases</source>
        <translation>フェーズのインポート</translation>
    </message>
    <message>
        <source>Move Phase %1 to %2</source>
        <translation>フェーズ %1 を %2 へ移動</translation>
    </message>
    <message>
        <source>Swap Phases %1 and %2</source>
        <translation>フェーズ %1 と %2 を入れ替え</translation>
    </message>
    <message>
        <source>Change Selection in Phase %1</source>
        <translation>フェーズ %1 の選択範囲を変更</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>ブロックの種類を置換</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>塗りつぶし矩形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>ブラシ(&amp;B)</translation>
    </message>
    <message>
        <source>Fi&amp;ll</source>
        <translation>塗りつぶし(&amp;L)</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>選択(&amp;T)</translation>
    </message>
    <message>
        <source>Li&amp;ne</source>
        <translation>直線(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Filled Rectangle</source>
        <translation>塗りつぶし矩形(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>矩形(&amp;R)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Moving needs a rectangular selection.</source>
        <translation>移動には長方形の選択範囲が必要です。</translation>
    </message>
</context>
<context>
    <name>brickyard</name>
    <message>
        <source>Phase %1</source>
        <translation>フェーズ %1</translation>
    </message>
</context>
<context>
    <name>brickyard::AboutDialog</name>
    <message>
        <source>About Brickyard</source>
        <translation>Brickyard について</translation>
    </message>
    <message>
        <source>Brickyard is a level editor for the NES game
Wrecking Crew.</source>
        <translation>Brickyard はファミコン用ゲーム
「レッキングクルー」のレベルエディターです。</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1

Free software under the GNU General Public License, version 3 or later (%2), with no warranty.</source>
        <translation>バージョン %1

GNU General Public License バージョン 3 以降 (%2) に基づくフリーソフトウェアです。無保証です。</translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>別のイメージと比較(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Next Difference</source>
        <translation>次の相違点(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous Difference</source>
        <translation>前の相違点(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop Comparing</source>
        <translation>比較を終了(&amp;S)</translation>
    </message>
    <message>
        <source>NES ROMs (*.nes)</source>
        <translation>NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>No phase differs from %1.</source>
        <translation>%1 と異なるフェーズはありません。</translation>
    </message>
    <message>
        <source>no phase differs</source>
        <translation>相違するフェーズなし</translation>
    </message>
    <message>
        <source>starting lives %1 there, %2 here</source>
        <translation>初期残機は比較先 %1、こちら %2</translation>
    </message>
    <message>
        <source>Comparing with %1: %2</source>
        <translation>%1 と比較中: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of the comparison&apos;s status text</comment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%n phases differ</source>
        <translation>
            <numerusform>%n フェーズが相違</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells here</source>
        <translation>
            <numerusform>このフェーズで %n マス</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>also %Ln bytes elsewhere</source>
        <translation>
            <numerusform>ほかの場所でも %Ln バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>別のイメージと比較</translation>
    </message>
</context>
<context>
    <name>brickyard::ComparisonSession</name>
    <message>
        <source>Brickyard cannot compare with %1: the description of the open image does not fit it.

%2</source>
        <translation>%1 とは比較できません。開いているイメージの記述がこのファイルに合いません。

%2</translation>
    </message>
</context>
<context>
    <name>brickyard::DescriptionCommands</name>
    <message>
        <source>Choose &amp;Description...</source>
        <translation>説明ファイルを選択(&amp;D)...</translation>
    </message>
    <message>
        <source>Descriptions (*.ini)</source>
        <translation>説明ファイル (*.ini)</translation>
    </message>
    <message>
        <source>Reading the image with %1 clears the undo history. Your changes stay, unsaved. Go on?</source>
        <translation>%1 でイメージを読み直すと、元に戻す履歴が消去されます。変更は未保存のまま残ります。続けますか?</translation>
    </message>
    <message>
        <source>%1 now opens with %2.</source>
        <translation>%1 は今後 %2 で開かれます。</translation>
    </message>
    <message>
        <source>Description: %1, made for another image, so the pictures may be wrong. File &gt; Choose Description picks the one for this image.</source>
        <translation>説明ファイル: %1。別のイメージ用に作られているため、絵が正しくない可能性があります。ファイル &gt; 説明ファイルを選択 で、このイメージ用のものを選べます。</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>説明ファイル: %1</translation>
    </message>
    <message>
        <source>The pictures may be wrong: %1 was made for another image.</source>
        <translation>絵が正しくない可能性があります: %1 は別のイメージ用に作られています。</translation>
    </message>
</context>
<context>
    <name>brickyard::DialogCommands</name>
    <message>
        <source>&amp;Jump To</source>
        <translation>フェーズへ移動(&amp;J)</translation>
    </message>
    <message>
        <source>Starting &amp;Lives Editor</source>
        <translation>初期残機の編集(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>設定(&amp;P)</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>ユーザーガイド(&amp;G)</translation>
    </message>
    <message>
        <source>Restore Po&amp;ints...</source>
        <translation>復元ポイント(&amp;B)...</translation>
    </message>
    <message>
        <source>Import Level</source>
        <translation>レベルのインポート</translation>
    </message>
    <message>
        <source>Import Designer Level</source>
        <translation>デザインレベルのインポート</translation>
    </message>
    <message>
        <source>&amp;Import Level...</source>
        <translation>レベルのインポート(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Level...</source>
        <translation>レベルのエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export &amp;SaveState...</source>
        <translation>セーブステートからのエクスポート(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Brickyard について(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>キーボードショートカット(&amp;K)...</translation>
    </message>
</context>
<context>
    <name>brickyard::EditCommands</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>左右反転(&amp;H)</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>上下反転(&amp;V)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Replace Block Type...</source>
        <translation>ブロックの種類を置換(&amp;R)...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>ブロックの種類を置換</translation>
    </message>
    <message>
        <source>Replace Block Type in All Phases</source>
        <translation>全フェーズでブロックの種類を置換</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Cells copied.</source>
        <translation>マスをコピーしました。</translation>
    </message>
    <message>
        <source>Phase %1 copied.</source>
        <translation>フェーズ %1 をコピーしました。</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>選択を解除(&amp;N)</translation>
    </message>
    <message>
        <source>Nothing is selected to cut.</source>
        <translation>切り取る範囲が選択されていません。</translation>
    </message>
    <message>
        <source>Nothing is selected to cut. Exit is %1.</source>
        <translation>切り取る範囲が選択されていません。終了は %1 です。</translation>
    </message>
    <message>
        <source>Invert &amp;Selection</source>
        <translation>選択範囲を反転(&amp;S)</translation>
    </message>
    <message>
        <source>Cut needs a rectangular selection.</source>
        <translation>切り取りには長方形の選択範囲が必要です。</translation>
    </message>
    <message>
        <source>Copy needs a rectangular selection.</source>
        <translation>コピーには長方形の選択範囲が必要です。</translation>
    </message>
    <message>
        <source>Flipping needs a rectangular selection.</source>
        <translation>反転には長方形の選択範囲が必要です。</translation>
    </message>
</context>
<context>
    <name>brickyard::Errors</name>
    <message>
        <source>Phase %1 lies outside an image of %2 bytes.</source>
        <translation>フェーズ %1 は %2 バイトのイメージの範囲外にあります。</translation>
    </message>
    <message>
        <source>The starting-lives byte lies outside an image of %1 bytes.</source>
        <translation>初期残機のバイトは %1 バイトのイメージの範囲外にあります。</translation>
    </message>
    <message>
        <source>The description names %1 phases; Brickyard compares 0 to %2.</source>
        <translation>記述ファイルには %1 個のフェーズがありますが、比較できるのは 0 ～ %2 個です。</translation>
    </message>
    <message>
        <source>The patched image would no longer fit the description file:

%1</source>
        <translation>パッチを当てたイメージは記述ファイルに合わなくなります:

%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of phases such as 3,7-9.</source>
        <translation>「%1」は 3,7-9 のようなフェーズの一覧ではありません。</translation>
    </message>
    <message>
        <source>The range %1-%2 runs backwards.</source>
        <translation>範囲 %1-%2 は逆順です。</translation>
    </message>
    <message>
        <source>This ROM image has phases 1 to %1; there is no phase %2.</source>
        <translation>この ROM イメージのフェーズは 1 ～ %1 です。フェーズ %2 はありません。</translation>
    </message>
    <message>
        <source>Brickyard cannot use this ROM image with the description file %1:

%2</source>
        <translation>この ROM イメージは記述ファイル %1 と組み合わせて使えません:

%2</translation>
    </message>
    <message>
        <source>Brickyard cannot revert to %1: the file now has %2 bytes, the open image %3.</source>
        <translation>%1 に戻せません。ファイルは現在 %2 バイトで、開いているイメージは %3 バイトです。</translation>
    </message>
    <message>
        <source>%1 now has %2 bytes, and the open image has %3: open it again to see it.</source>
        <translation>%1 は現在 %2 バイトで、開いているイメージは %3 バイトです。内容を見るには開き直してください。</translation>
    </message>
    <message>
        <source>Brickyard has no ROM image open.</source>
        <translation>ROM イメージが開かれていません。</translation>
    </message>
    <message>
        <source>The new image has %1 bytes; the open image has %2.</source>
        <translation>新しいイメージは %1 バイト、開いているイメージは %2 バイトです。</translation>
    </message>
    <message>
        <source>Brickyard cannot apply %1: it changes the size of the image (%2 bytes, then %3).</source>
        <translation>%1 を適用できません。イメージのサイズが変わります (%2 バイトから %3 バイト)。</translation>
    </message>
    <message>
        <source>Phase %1 lies outside the image.</source>
        <translation>フェーズ %1 はイメージの範囲外にあります。</translation>
    </message>
    <message>
        <source>The emulator command ends in a backslash.</source>
        <translation>エミュレーターのコマンドがバックスラッシュで終わっています。</translation>
    </message>
    <message>
        <source>The emulator command has a %1 at character %2 that is not closed.</source>
        <translation>エミュレーターのコマンドの %2 文字目にある %1 が閉じられていません。</translation>
    </message>
    <message>
        <source>The emulator command is empty.</source>
        <translation>エミュレーターのコマンドが空です。</translation>
    </message>
    <message>
        <source>Brickyard cannot start the emulator: %1
%2</source>
        <translation>エミュレーターを起動できません: %1
%2</translation>
    </message>
    <message>
        <source>Brickyard cannot test phase %1: this image has phases 1 to %2.</source>
        <translation>フェーズ %1 をテストできません。このイメージのフェーズは 1 ～ %2 です。</translation>
    </message>
    <message>
        <source>Brickyard cannot test phase %1: the phase lies outside the image.</source>
        <translation>フェーズ %1 をテストできません。フェーズがイメージの範囲外にあります。</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>ファイル %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Brickyard cannot read this FCEUX save state: %1</source>
        <translation>この FCEUX のセーブステートを読み込めません: %1</translation>
    </message>
    <message>
        <source>The file specified does not exist</source>
        <translation>指定されたファイルは存在しません</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 names phase %2; phases are numbered 1 to %3.</source>
        <translation>%1 はフェーズ %2 を指していますが、フェーズの番号は 1 ～ %3 です。</translation>
    </message>
    <message>
        <source>Phase %1 has more than one file in %2.</source>
        <translation>%2 にはフェーズ %1 のファイルが複数あります。</translation>
    </message>
    <message>
        <source>%1 is not a level data file: %2</source>
        <translation>%1 はレベルデータファイルではありません: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds no phase files (phase-001.wcd to phase-%2.wcd).</source>
        <translation>フォルダー %1 にはフェーズのファイル (phase-001.wcd ～ phase-%2.wcd) がありません。</translation>
    </message>
    <message>
        <source>The pack holds phases %1 to %2; put at phase %3 it would reach phase %4, but the image has phases 1 to %5.</source>
        <translation>パックにはフェーズ %1 ～ %2 があります。フェーズ %3 に置くとフェーズ %4 まで届きますが、イメージのフェーズは 1 ～ %5 です。</translation>
    </message>
    <message>
        <source>Brickyard needs a designer level to export: choose one of Designer Level 1 to Designer Level %1.</source>
        <translation>エクスポートするデザインレベルが必要です。デザインレベル 1 ～ デザインレベル %1 から選んでください。</translation>
    </message>
    <message>
        <source>Brickyard cannot export Designer Level %1: the level needs a save state of at least %2 bytes, and this one has %3 bytes.</source>
        <translation>デザインレベル %1 をエクスポートできません。このレベルには %2 バイト以上のセーブステートが必要ですが、このセーブステートは %3 バイトです。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>File %1 is too large (%2 bytes, at most %3)</source>
        <translation>ファイル %1 は大きすぎます (%2 バイト、上限 %3 バイト)</translation>
    </message>
    <message>
        <source>Another program is using %1: it held the file for %2 seconds without finishing. Try again when it is done.</source>
        <translation>別のプログラムが %1 を使用しています。%2 秒間ファイルを保持したまま終わりませんでした。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Read outside the ROM image at offset %1</source>
        <translation>ROM イメージの範囲外 (オフセット %1) を読み込もうとしました</translation>
    </message>
    <message>
        <source>Cannot encode the picture as PNG</source>
        <translation>画像を PNG にエンコードできません</translation>
    </message>
    <message>
        <source>%1 is not recovery data of this Brickyard: %2</source>
        <translation>%1 はこの Brickyard の復旧データではありません: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1</source>
        <translation>%1 をロックできません</translation>
    </message>
    <message>
        <source>%1 is not a restore point index of this Brickyard: %2</source>
        <translation>%1 はこの Brickyard の復元ポイントの索引ではありません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The restore points in %1 belong to %2, not to %3.</source>
        <translation>%1 の復元ポイントは %3 ではなく %2 のものです。</translation>
    </message>
    <message>
        <source>The restore points of %1 are unavailable: the image has changed since Brickyard last wrote it, and the copy of what it wrote (%2) is missing or damaged.</source>
        <translation>%1 の復元ポイントは使えません。Brickyard が最後に書き込んでからイメージが変更されており、書き込んだ内容のコピー (%2) がないか壊れています。</translation>
    </message>
    <message>
        <source>%1 has %2 restore points; there is no point %3.</source>
        <translation>%1 の復元ポイントは %2 個です。ポイント %3 はありません。</translation>
    </message>
    <message>
        <source>Restore point %1 of %2 is unavailable: %3</source>
        <translation>%2 の復元ポイント %1 は使えません: %3</translation>
    </message>
    <message>
        <source>it makes other bytes than the index records.</source>
        <translation>索引に記録された内容と異なるバイトになります。</translation>
    </message>
    <message>
        <source>Cannot record a restore point for %1: %2</source>
        <translation>%1 の復元ポイントを記録できません: %2</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this BPS patch: %1</source>
        <translation>この BPS パッチを適用できません: %1</translation>
    </message>
    <message>
        <source>Brickyard cannot make a patch of files over 64 MiB, and the %1 file has %2 bytes.</source>
        <translation>64 MiB を超えるファイルのパッチは作成できませんが、%1ファイルは %2 バイトです。</translation>
    </message>
    <message>
        <source>Brickyard can make an aligned patch only of two files of one size up to 64 MiB.</source>
        <translation>位置をそろえたパッチは、同じサイズで 64 MiB 以下の 2 つのファイルからのみ作成できます。</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this IPS patch: %1</source>
        <translation>この IPS パッチを適用できません: %1</translation>
    </message>
    <message>
        <source>Brickyard cannot make an IPS patch: IPS reaches only the first 16 MiB of a file, and the %1 file has %2 bytes. Make a BPS patch instead.</source>
        <translation>IPS パッチを作成できません。IPS はファイルの先頭 16 MiB までしか扱えませんが、%1ファイルは %2 バイトです。代わりに BPS パッチを作成してください。</translation>
    </message>
    <message>
        <source>Brickyard makes IPS and BPS patches: name the patch file *.ips or *.bps, not %1.</source>
        <translation>作成できるのは IPS と BPS のパッチです。パッチファイルの名前は %1 ではなく *.ips か *.bps にしてください。</translation>
    </message>
    <message>
        <source>Brickyard cannot apply this patch: it is neither an IPS patch (which begins with &quot;PATCH&quot;) nor a BPS patch (&quot;BPS1&quot;).</source>
        <translation>このパッチは適用できません。IPS パッチ (「PATCH」で始まるもの) でも BPS パッチ (「BPS1」) でもありません。</translation>
    </message>
    <message>
        <source>Applying the patch was cancelled.</source>
        <translation>パッチの適用をキャンセルしました。</translation>
    </message>
    <message>
        <source>&apos;$%1&apos; is not a valid integer value</source>
        <translation>「$%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>Cannot write file %1: its old contents cannot be kept safe while it is written over (%2)</source>
        <translation>ファイル %1 に書き込めません。上書きの間、元の内容を安全に保てません (%2)</translation>
    </message>
    <message>
        <source>Another program is writing %1; try again when it has finished.</source>
        <translation>別のプログラムが %1 に書き込んでいます。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>File %1 was left half written when a save was stopped, and cannot be put back: %2</source>
        <translation>ファイル %1 は保存が中断されて書きかけのままになっており、元に戻せません: %2</translation>
    </message>
    <message>
        <source>original</source>
        <translation>元の</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>変更後の</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>途中で切れています。</translation>
    </message>
    <message>
        <source>a number at byte %1 is too large.</source>
        <translation>バイト %1 の数値が大きすぎます。</translation>
    </message>
    <message>
        <source>the action at byte %1 copies from outside the %2.</source>
        <translation>バイト %1 の操作が%2の範囲外からコピーしています。</translation>
    </message>
    <message>
        <source>it does not begin with &quot;BPS1&quot;.</source>
        <translation>「BPS1」で始まっていません。</translation>
    </message>
    <message>
        <source>it is damaged: its CRC-32 is %1, and it should be %2.</source>
        <translation>壊れています。CRC-32 が %1 ですが、%2 のはずです。</translation>
    </message>
    <message>
        <source>it was made for a file of %1 bytes, and this one has %2 bytes.</source>
        <translation>%1 バイトのファイル用に作られていますが、このファイルは %2 バイトです。</translation>
    </message>
    <message>
        <source>it was made for another file: that file&apos;s CRC-32 is %1, and this one&apos;s is %2.</source>
        <translation>別のファイル用に作られています。そのファイルの CRC-32 は %1、このファイルは %2 です。</translation>
    </message>
    <message>
        <source>it makes a file of %1 bytes, and Brickyard handles files up to 64 MiB.</source>
        <translation>%1 バイトのファイルになりますが、扱えるのは 64 MiB までのファイルです。</translation>
    </message>
    <message>
        <source>the action at byte %1 writes past the end of the %2-byte result.</source>
        <translation>バイト %1 の操作が %2 バイトの結果の末尾を越えて書き込んでいます。</translation>
    </message>
    <message>
        <source>the action at byte %1 reads past the end of the original file.</source>
        <translation>バイト %1 の操作が元のファイルの末尾を越えて読み込んでいます。</translation>
    </message>
    <message>
        <source>original file</source>
        <translation>元のファイル</translation>
    </message>
    <message>
        <source>result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>the action at byte %1 copies from outside the result.</source>
        <translation>バイト %1 の操作が結果の範囲外からコピーしています。</translation>
    </message>
    <message>
        <source>it ends after %1 of the %2 bytes it makes.</source>
        <translation>作るべき %2 バイトのうち %1 バイトで終わっています。</translation>
    </message>
    <message>
        <source>the result&apos;s CRC-32 is %1, and the patch expects %2.</source>
        <translation>結果の CRC-32 は %1 ですが、パッチが期待するのは %2 です。</translation>
    </message>
    <message>
        <source>it does not begin with &quot;PATCH&quot;.</source>
        <translation>「PATCH」で始まっていません。</translation>
    </message>
    <message>
        <source>it ends before its EOF marker.</source>
        <translation>EOF マーカーの前で終わっています。</translation>
    </message>
    <message>
        <source>it ends inside the record at byte %1.</source>
        <translation>バイト %1 のレコードの途中で終わっています。</translation>
    </message>
    <message>
        <source>the record at byte %1 writes up to offset %2, past the 16 MiB that IPS can reach.</source>
        <translation>バイト %1 のレコードがオフセット %2 まで書き込み、IPS が扱える 16 MiB を超えています。</translation>
    </message>
    <message>
        <source>it cuts the file to %1 bytes, more than the %2 bytes it patched.</source>
        <translation>ファイルを %1 バイトに切り詰めますが、パッチを当てた %2 バイトより大きい値です。</translation>
    </message>
    <message>
        <source>%1 bytes follow its EOF marker, where only a 3-byte file size may stand.</source>
        <translation>EOF マーカーの後に %1 バイトありますが、そこには 3 バイトのファイルサイズしか置けません。</translation>
    </message>
    <message>
        <source>its 16-byte header is cut short at %1 bytes.</source>
        <translation>16 バイトのヘッダーが %1 バイトで切れています。</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, more than any save state holds.</source>
        <translation>ヘッダーのサイズは %1 バイトで、どのセーブステートよりも大きい値です。</translation>
    </message>
    <message>
        <source>its header says %1 bytes follow it, and %2 do.</source>
        <translation>ヘッダーには後に %1 バイト続くとありますが、実際は %2 バイトです。</translation>
    </message>
    <message>
        <source>its header says %1 compressed bytes follow it, and %2 do.</source>
        <translation>ヘッダーには後に圧縮データが %1 バイト続くとありますが、実際は %2 バイトです。</translation>
    </message>
    <message>
        <source>its compressed contents are damaged (zlib: %1).</source>
        <translation>圧縮された内容が壊れています (zlib: %1)。</translation>
    </message>
    <message>
        <source>its contents inflate to more than the %1 bytes its header says.</source>
        <translation>内容を展開すると、ヘッダーにある %1 バイトを超えます。</translation>
    </message>
    <message>
        <source>its contents inflate to %1 bytes, and its header says %2.</source>
        <translation>内容を展開すると %1 バイトですが、ヘッダーには %2 バイトとあります。</translation>
    </message>
    <message>
        <source>a chunk header in the CPU section is cut short.</source>
        <translation>CPU セクションのチャンクヘッダーが途中で切れています。</translation>
    </message>
    <message>
        <source>the chunk &quot;%1&quot; of %2 bytes runs past the end of the CPU section.</source>
        <translation>%2 バイトのチャンク「%1」が CPU セクションの末尾を越えています。</translation>
    </message>
    <message>
        <source>the section header at byte %1 of its contents is cut short.</source>
        <translation>内容のバイト %1 にあるセクションヘッダーが途中で切れています。</translation>
    </message>
    <message>
        <source>section %1 of %2 bytes runs past the end of its contents.</source>
        <translation>%2 バイトのセクション %1 が内容の末尾を越えています。</translation>
    </message>
    <message>
        <source>it holds no console RAM (no &quot;RAM&quot; chunk in its CPU section).</source>
        <translation>本体 RAM がありません (CPU セクションに「RAM」チャンクがありません)。</translation>
    </message>
    <message>
        <source>its console RAM has %1 bytes instead of %2.</source>
        <translation>本体 RAM が %2 バイトではなく %1 バイトです。</translation>
    </message>
    <message>
        <source>%1 is not a program that can be run.</source>
        <translation>%1 は実行できるプログラムではありません。</translation>
    </message>
    <message>
        <source>%1 is neither on the PATH nor in /usr/games.</source>
        <translation>%1 は PATH にも /usr/games にもありません。</translation>
    </message>
    <message>
        <source>another file has taken its place since it was read</source>
        <translation>読み込んだ後に別のファイルに置き換えられています</translation>
    </message>
    <message>
        <source>not all of it could be written (is the disk full?)</source>
        <translation>すべてを書き込めませんでした (ディスクがいっぱいではありませんか?)</translation>
    </message>
    <message>
        <source>[General] NumberOfLevels = %1: the editor needs 1 to %2 phases</source>
        <translation>[General] NumberOfLevels = %1: エディターには 1 ～ %2 個のフェーズが必要です</translation>
    </message>
    <message>
        <source>[Level%1] Offset (phase %2, %3 bytes)</source>
        <translation>[Level%1] Offset (フェーズ %2、%3 バイト)</translation>
    </message>
    <message>
        <source>[Palette] LevelPalette (%1 level palette bytes)</source>
        <translation>[Palette] LevelPalette (レベルパレット %1 バイト)</translation>
    </message>
    <message>
        <source>[General] StartingLives (the starting-lives byte)</source>
        <translation>[General] StartingLives (初期残機のバイト)</translation>
    </message>
    <message>
        <source>%1 (tile list of %2 bytes)</source>
        <translation>%1 (%2 バイトのタイル一覧)</translation>
    </message>
    <message>
        <source>%1 names tile %2 of %3 (%4 bytes)</source>
        <translation>%1 は %3 のタイル %2 (%4 バイト) を指しています</translation>
    </message>
    <message>
        <source>%1: offset %2 is negative</source>
        <translation>%1: オフセット %2 が負の値です</translation>
    </message>
    <message>
        <source>%1: offsets %2..%3 are negative</source>
        <translation>%1: オフセット %2..%3 が負の値です</translation>
    </message>
    <message>
        <source>%1: offset %2 lies outside the image (%3 bytes)</source>
        <translation>%1: オフセット %2 はイメージ (%3 バイト) の範囲外です</translation>
    </message>
    <message>
        <source>%1: offsets %2..%3 lie outside the image (%4 bytes)</source>
        <translation>%1: オフセット %2..%3 はイメージ (%4 バイト) の範囲外です</translation>
    </message>
    <message>
        <source>the image was changed by another program before point %1, and what it held then was not kept.</source>
        <translation>ポイント %1 より前にイメージが別のプログラムで変更されており、その時点の内容は保存されていません。</translation>
    </message>
    <message>
        <source>the file of point %1, %2, is missing.</source>
        <translation>ポイント %1 のファイル %2 がありません。</translation>
    </message>
    <message>
        <source>the file of point %1, %2, is damaged: %3</source>
        <translation>ポイント %1 のファイル %2 が壊れています: %3</translation>
    </message>
    <message>
        <source>cannot create folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>a line &quot;%1 ...&quot; is missing.</source>
        <translation>「%1 ...」の行がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from 0 to %2.</source>
        <translation>「%1」は 0 ～ %2 の数値ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a CRC-32.</source>
        <translation>「%1」は CRC-32 ではありません。</translation>
    </message>
    <message>
        <source>it is too large.</source>
        <translation>大きすぎます。</translation>
    </message>
    <message>
        <source>its first line is not &quot;%1&quot;.</source>
        <translation>最初の行が「%1」ではありません。</translation>
    </message>
    <message>
        <source>its image path is not UTF-8 text.</source>
        <translation>イメージのパスが UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>its &quot;saved&quot; line is not a size and a CRC-32.</source>
        <translation>「saved」の行がサイズと CRC-32 になっていません。</translation>
    </message>
    <message>
        <source>its bytes do not end where it says.</source>
        <translation>バイトが記載された位置で終わっていません。</translation>
    </message>
    <message>
        <source>something follows its last line.</source>
        <translation>最後の行の後に何かがあります。</translation>
    </message>
    <message>
        <source>it is damaged (its checksum does not match).</source>
        <translation>壊れています (チェックサムが一致しません)。</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>%1「%2」は %3 ～ %4 の数値ではありません。</translation>
    </message>
    <message>
        <source>size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>a text in it is not UTF-8.</source>
        <translation>UTF-8 ではないテキストが含まれています。</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>フェーズ</translation>
    </message>
    <message>
        <source>its tip patch is not Base64.</source>
        <translation>最新状態へのパッチが Base64 ではありません。</translation>
    </message>
    <message>
        <source>it lists more than %1 points.</source>
        <translation>%1 個を超えるポイントが記載されています。</translation>
    </message>
    <message>
        <source>its points are out of order.</source>
        <translation>ポイントの順序が正しくありません。</translation>
    </message>
    <message>
        <source>it holds a line it does not expect: &quot;%1&quot;.</source>
        <translation>想定外の行があります:「%1」。</translation>
    </message>
    <message>
        <source>it names no image.</source>
        <translation>イメージが記載されていません。</translation>
    </message>
    <message>
        <source>%1 is a link; a level pack must hold its phase files themselves.</source>
        <translation>%1 はリンクです。パックにはフェーズのファイルそのものが必要です。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the input file %2</source>
        <translation>ファイル %1 に書き込めません: 入力ファイル %2 です</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 has 1 restore point; there is no point %2.</source>
        <translation>%1 の復元ポイントは 1 個です。ポイント %2 はありません。</translation>
    </message>
    <message>
        <source>The command does not run FCEUX on the image.</source>
        <translation>このコマンドはイメージで FCEUX を起動しません。</translation>
    </message>
    <message>
        <source>not a RAM address (hexadecimal 0000 to 07FF, or 6000 to 7FFF)</source>
        <translation>RAM アドレスではありません（16 進数で 0000〜07FF または 6000〜7FFF）</translation>
    </message>
    <message>
        <source>write poweron or softreset</source>
        <translation>poweron または softreset と書いてください</translation>
    </message>
    <message>
        <source>write a number of frames from 0 to %1</source>
        <translation>0〜%1 のフレーム数を書いてください</translation>
    </message>
    <message>
        <source>write steps such as 60:none,2:start,30:none (frames, then none or buttons joined by +: a, b, select, start, up, down, left, right)</source>
        <translation>60:none,2:start,30:none のような手順を書いてください（フレーム数、続いて none か + でつないだボタン: a, b, select, start, up, down, left, right）</translation>
    </message>
    <message>
        <source>the steps last %1 frames, at most %2</source>
        <translation>手順が %1 フレームあります（最大 %2）</translation>
    </message>
    <message>
        <source>Brickyard needs a designer level to import: choose one of Designer Level 1 to Designer Level %1.</source>
        <translation>インポートするデザインレベルが必要です。デザインレベル 1 からデザインレベル %1 のいずれかを選んでください。</translation>
    </message>
    <message>
        <source>Brickyard cannot import Designer Level %1: the level needs a save state of at least %2 bytes, and this one has %3 bytes.</source>
        <translation>デザインレベル %1 をインポートできません。このレベルには %2 バイト以上のセーブステートが必要ですが、このセーブステートは %3 バイトです。</translation>
    </message>
    <message>
        <source>not a ROM image: %1 bytes; the description needs at least %2 bytes</source>
        <translation>ROM イメージではありません: %1 バイト。記述ファイルには少なくとも %2 バイトが必要です</translation>
    </message>
    <message>
        <source>Brickyard cannot use this file with the description file %1: %2.</source>
        <translation>このファイルは記述ファイル %1 と組み合わせて使えません: %2。</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: not a whole number from 0 to %4</source>
        <translation>[%1] %2 = %3: 0〜%4 の整数ではありません</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: not a list of block types 0 to %4 separated by commas</source>
        <translation>[%1] %2 = %3: カンマ区切りのブロック種類 0〜%4 のリストではありません</translation>
    </message>
    <message>
        <source>[%1] Min = %2 is more than Max = %3</source>
        <translation>[%1] Min = %2 が Max = %3 より大きくなっています</translation>
    </message>
    <message>
        <source>[Rules] %1 = %2: there is no %3</source>
        <translation>[Rules] %1 = %2: %3 がありません</translation>
    </message>
    <message>
        <source>[Rules] %1 = %2: there is no %3 to name its block types</source>
        <translation>[Rules] %1 = %2: ブロック種類を指定する %3 がありません</translation>
    </message>
</context>
<context>
    <name>brickyard::ExportLevelDialog</name>
    <message>
        <source>Export Level</source>
        <translation>レベルのエクスポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Wrecking Crew Data Files (*.wcd)</source>
        <translation>Wrecking Crew データファイル (*.wcd)</translation>
    </message>
    <message>
        <source>Brickyard has no phase to export: no ROM image is open.</source>
        <translation>エクスポートするフェーズがありません。ROM イメージが開かれていません。</translation>
    </message>
    <message>
        <source>%1 phase %2.wcd</source>
        <translation>%1 フェーズ %2.wcd</translation>
    </message>
    <message>
        <source>Brickyard needs a file name to export the level to.</source>
        <translation>レベルのエクスポート先のファイル名を入力してください。</translation>
    </message>
    <message>
        <source>Phase %1 exported to %2.</source>
        <translation>フェーズ %1 を %2 にエクスポートしました。</translation>
    </message>
</context>
<context>
    <name>brickyard::ExportPhasesDialog</name>
    <message>
        <source>Export Phases</source>
        <translation>フェーズのエクスポート</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Choose the folder to write the phases into.</source>
        <translation>フェーズの書き出し先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The last phase (%1) comes before the first (%2).</source>
        <translation>最後のフェーズ (%1) が最初のフェーズ (%2) より前になっています。</translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 exported to %2.</source>
        <translation>
            <numerusform>フェーズ %1 を %2 にエクスポートしました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::FileCommands</name>
    <message>
        <source>&amp;Open ROM</source>
        <translation>ROM を開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save ROM</source>
        <translation>ROM を保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close ROM</source>
        <translation>ROM を閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>保存時の状態に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Open Rece&amp;nt</source>
        <translation>最近使ったイメージ(&amp;N)</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>閉じる前に %1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 は開いた後にディスク上で変更されています。上書きしますか?</translation>
    </message>
    <message>
        <source>NES ROMs (*.nes)</source>
        <translation>NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>%1 として保存しました。</translation>
    </message>
    <message>
        <source>Revert %1 to the file as last saved? Undo brings your changes back.</source>
        <translation>%1 を最後に保存した状態に戻しますか? 変更内容は「元に戻す」で戻せます。</translation>
    </message>
    <message>
        <source>Reverted to %1 as last saved.</source>
        <translation>%1 を最後に保存した状態に戻しました。</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>Changes Saved. (%1)</source>
        <translation>変更を保存しました。(%1)</translation>
    </message>
</context>
<context>
    <name>brickyard::GuideWindow</name>
    <message>
        <source>Brickyard User Guide</source>
        <translation>Brickyard ユーザーガイド</translation>
    </message>
</context>
<context>
    <name>brickyard::ImageWatcher</name>
    <message>
        <source>%1 was deleted or moved away; Save writes it again.</source>
        <translation>%1 は削除または移動されました。保存すると再び書き出されます。</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it? Your changes stay in Undo.</source>
        <translation>%1 は別のプログラムによって変更されました。再読み込みしますか? 変更内容は「元に戻す」で戻せます。</translation>
    </message>
    <message>
        <source>%1 was changed by another program and has been reloaded.</source>
        <translation>%1 は別のプログラムによって変更されたため、再読み込みしました。</translation>
    </message>
</context>
<context>
    <name>brickyard::ImportLevelDialog</name>
    <message>
        <source>Import Level</source>
        <translation>レベルのインポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Wrecking Crew Data Files (*.wcd)</source>
        <translation>Wrecking Crew データファイル (*.wcd)</translation>
    </message>
    <message>
        <source>The file specified does not exist</source>
        <translation>指定されたファイルは存在しません</translation>
    </message>
    <message>
        <source>Brickyard has no phase to import into: no ROM image is open.</source>
        <translation>インポート先のフェーズがありません。ROM イメージが開かれていません。</translation>
    </message>
</context>
<context>
    <name>brickyard::ImportPhasesDialog</name>
    <message>
        <source>Import Phases</source>
        <translation>フェーズのインポート</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds phases %2.</source>
        <translation>
            <numerusform>%1 にはフェーズ %2 が含まれています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>First phase into:</source>
        <translation>最初のフェーズの取り込み先:</translation>
    </message>
    <message>
        <source>From Phase %1 the pack would run past the last phase.</source>
        <translation>フェーズ %1 からでは、パックが最後のフェーズを超えてしまいます。</translation>
    </message>
    <message numerus="yes">
        <source>This replaces phases %1.</source>
        <translation>
            <numerusform>フェーズ %1 が置き換えられます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>フェーズ %1
%n マス変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phases %1 already hold these levels: importing changes nothing.</source>
        <translation>
            <numerusform>フェーズ %1 にはすでにこれらのレベルが入っています。インポートしても何も変わりません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phases already hold their levels and stay as they are.</source>
        <translation>
            <numerusform>%n 個のフェーズはすでに同じレベルなので、そのまま残ります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::JumpToDialog</name>
    <message>
        <source>Jump To</source>
        <translation>フェーズへ移動</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>There is no phase %1: the last phase is %2.</source>
        <translation>フェーズ %1 はありません。最後のフェーズは %2 です。</translation>
    </message>
    <message>
        <source>Type a phase number from 1 to %1.</source>
        <translation>1 から %1 までのフェーズ番号を入力してください。</translation>
    </message>
</context>
<context>
    <name>brickyard::LevelFileDialog</name>
    <message>
        <source>Filename:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Phase:</source>
        <translation>フェーズ:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>brickyard::LevelView</name>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
</context>
<context>
    <name>brickyard::MainWindow</name>
    <message>
        <source>Modified</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>%1 - Phase %2</source>
        <translation>%1 - フェーズ %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Row %1, Column %2: %3</source>
        <translation>%1 行 %2 列: %3</translation>
    </message>
    <message>
        <source>block type %1</source>
        <translation>ブロックの種類 %1</translation>
    </message>
    <message>
        <source>block type %1 (%2)</source>
        <translation>ブロックの種類 %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (キー %2)</translation>
    </message>
    <message>
        <source>Open the Menu Bar</source>
        <translation>メニューバーを開く</translation>
    </message>
</context>
<context>
    <name>brickyard::PaletteNames</name>
    <message>
        <source>Built-in</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>The editor&apos;s built-in colours</source>
        <translation>エディター内蔵の色</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Computed from a model of the NTSC video signal</source>
        <translation>NTSC 映像信号のモデルから計算した色</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Shades of grey, the brightness of the NTSC model</source>
        <translation>NTSC モデルの明るさによる灰色の濃淡</translation>
    </message>
</context>
<context>
    <name>brickyard::PatchPreviewDialog</name>
    <message>
        <source>Apply Patch</source>
        <translation>パッチの適用</translation>
    </message>
    <message>
        <source>%1 changes nothing in this image.</source>
        <translation>%1 はこのイメージを何も変更しません。</translation>
    </message>
    <message>
        <source>Starting lives: %1 to %2</source>
        <translation>初期残機: %1 → %2</translation>
    </message>
    <message>
        <source>No bytes elsewhere (graphics, code) change</source>
        <translation>ほかの場所 (グラフィック、コード) のバイトは変更されません</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>パッチ %1 の適用</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %n phases. Choose what to apply:</source>
        <translation>
            <numerusform>%1 は %n 個のフェーズを変更します。適用する内容を選んでください:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Phase %1
%n cells changed</source>
        <translation>
            <numerusform>フェーズ %1
%n マス変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes elsewhere (graphics, code), all or none</source>
        <translation>
            <numerusform>ほかの場所 (グラフィック、コード) の %Ln バイト (すべてか、なしか)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::PhaseCommands</name>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;wap Phase With...</source>
        <translation>フェーズの入れ替え(&amp;W)...</translation>
    </message>
    <message>
        <source>Export Phas&amp;es...</source>
        <translation>フェーズのエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Impo&amp;rt Phases...</source>
        <translation>フェーズのインポート(&amp;I)...</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no phase and no cells.</source>
        <translation>貼り付けるものがありません。クリップボードにフェーズもマスもありません。</translation>
    </message>
    <message>
        <source>Paste Phase</source>
        <translation>フェーズを貼り付け</translation>
    </message>
    <message>
        <source>Import Phases</source>
        <translation>フェーズのインポート</translation>
    </message>
    <message>
        <source>Paste &amp;in Place</source>
        <translation>同じ位置に貼り付け(&amp;I)</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no cells copied from a place.</source>
        <translation>何も貼り付けていません: クリップボードに位置付きでコピーされたセルがありません。</translation>
    </message>
    <message>
        <source>Paste in Place</source>
        <translation>同じ位置に貼り付け</translation>
    </message>
</context>
<context>
    <name>brickyard::PhasesDock</name>
    <message>
        <source>Phases</source>
        <translation>フェーズ一覧</translation>
    </message>
    <message>
        <source>%1
Differs from %2</source>
        <translation>%1
%2 と異なります</translation>
    </message>
    <message>
        <source>Breaks a rule of the description (see Problems)</source>
        <translation>説明ファイルの規則に違反しています (「問題」を参照)</translation>
    </message>
</context>
<context>
    <name>brickyard::PlayAndShareCommands</name>
    <message>
        <source>Test Phase in E&amp;mulator</source>
        <translation>エミュレーターでフェーズをテスト(&amp;M)</translation>
    </message>
    <message>
        <source>Create Patc&amp;h...</source>
        <translation>パッチの作成(&amp;H)...</translation>
    </message>
    <message>
        <source>Appl&amp;y Patch...</source>
        <translation>パッチの適用(&amp;Y)...</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator.</source>
        <translation>フェーズ %1 をエミュレーターで起動しました。</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps)</source>
        <translation>パッチ (*.ips *.bps)</translation>
    </message>
    <message>
        <source>Patch written to %1.</source>
        <translation>パッチを %1 に書き出しました。</translation>
    </message>
    <message>
        <source>Applying %1…</source>
        <translation>%1 を適用しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Applying the patch was cancelled; the image is as it was.</source>
        <translation>パッチの適用をキャンセルしました。イメージは元のままです。</translation>
    </message>
    <message>
        <source>Apply Patch</source>
        <translation>パッチの適用</translation>
    </message>
    <message>
        <source>Emulator closed</source>
        <translation>エミュレーターが閉じられました</translation>
    </message>
    <message>
        <source>Playing phase %1 in the emulator</source>
        <translation>エミュレーターでフェーズ %1 をプレイ中</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator. It does not follow edits: only FCEUX does, so press F5 again after a change.</source>
        <translation>フェーズ %1 をエミュレーターで開始しました。このエミュレーターは編集に追従しません（追従するのは FCEUX だけです）。変更後にもう一度 F5 を押してください。</translation>
    </message>
    <message>
        <source>Playing phase %1 in the emulator; the description&apos;s [Play] values left out: %2</source>
        <translation>エミュレーターでフェーズ %1 をプレイ中。説明ファイルの [Play] で使われなかった値: %2</translation>
    </message>
</context>
<context>
    <name>brickyard::PreferencesDialog</name>
    <message>
        <source>Palettes:</source>
        <translation>パレット:</translation>
    </message>
    <message>
        <source>Palette Description:</source>
        <translation>パレットの説明:</translation>
    </message>
    <message>
        <source>Enable Gridlines By Default</source>
        <translation>起動時にグリッド線を表示</translation>
    </message>
    <message>
        <source>Gridlines Colour:</source>
        <translation>グリッド線の色:</translation>
    </message>
    <message>
        <source>Emulator:</source>
        <translation>エミュレーター:</translation>
    </message>
    <message>
        <source>The command that starts the emulator; %f stands for the image.</source>
        <translation>エミュレーターを起動するコマンド。%f はイメージのパスに置き換えられます。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>プログラム (*)</translation>
    </message>
    <message>
        <source>The language changes when Brickyard starts again.</source>
        <translation>言語は Brickyard の次回起動時に切り替わります。</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Dim Grey</source>
        <translation>暗い灰色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>明るい灰色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>えび茶</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>赤紫</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>brickyard::ProblemsDock</name>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>P&amp;roblems</source>
        <translation>問題(&amp;R)</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>説明ファイル: %1</translation>
    </message>
    <message>
        <source>No image is open.</source>
        <translation>イメージが開かれていません。</translation>
    </message>
    <message>
        <source>The description gives no rules for phases.</source>
        <translation>説明ファイルにフェーズの規則はありません。</translation>
    </message>
    <message>
        <source>Every phase meets the description&apos;s rules.</source>
        <translation>すべてのフェーズが説明ファイルの規則を満たしています。</translation>
    </message>
    <message numerus="yes">
        <source>%n phases break the description&apos;s rules:</source>
        <translation>
            <numerusform>%n 個のフェーズが説明ファイルの規則に違反しています:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Prompts</name>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… ほか %n 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::RecoveryController</name>
    <message>
        <source>Brickyard cannot keep recovery data: %1</source>
        <translation>復旧データを保存できません: %1</translation>
    </message>
    <message>
        <source>%1

Brickyard has set it aside.</source>
        <translation>%1

Brickyard はこの復旧データを別の場所に退避しました。</translation>
    </message>
    <message>
        <source>Brickyard closed while %1 had unsaved changes. Recover them?</source>
        <translation>%1 に未保存の変更がある状態で Brickyard が終了しました。変更を復旧しますか?</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 はもう存在しません。</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since then.</source>
        <translation>%1 はその後ディスク上で変更されています。</translation>
    </message>
    <message>
        <source>Recover Changes</source>
        <translation>変更の復旧</translation>
    </message>
</context>
<context>
    <name>brickyard::ReplaceBlockTypeDialog</name>
    <message>
        <source>Block type %1 (key %2)</source>
        <translation>ブロックの種類 %1 (キー %2)</translation>
    </message>
    <message>
        <source>Replace Block Type</source>
        <translation>ブロックの種類を置換</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>置換対象:</translation>
    </message>
    <message>
        <source>By:</source>
        <translation>置換後:</translation>
    </message>
    <message>
        <source>In this phase</source>
        <translation>このフェーズ</translation>
    </message>
    <message>
        <source>In all phases</source>
        <translation>すべてのフェーズ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Block type %1 (%2, key %3)</source>
        <translation>ブロックの種類 %1 (%2、キー %3)</translation>
    </message>
</context>
<context>
    <name>brickyard::RestorePointsDialog</name>
    <message>
        <source>Restore Points</source>
        <translation>復元ポイント</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>フェーズ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Nothing has written this image yet.</source>
        <translation>このイメージはまだ書き込まれていません。</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変更後</translation>
    </message>
    <message numerus="yes">
        <source>and %n more phases</source>
        <translation>
            <numerusform>ほか %n フェーズ</numerusform>
        </translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>フェーズ %1</translation>
    </message>
    <message>
        <source>Restore Point</source>
        <translation>復元ポイント</translation>
    </message>
    <message>
        <source>This write changed nothing.</source>
        <translation>この書き込みでは何も変更されていません。</translation>
    </message>
    <message>
        <source>Starting lives %1 → %2</source>
        <translation>初期残機 %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n other bytes changed</source>
        <translation>
            <numerusform>その他 %n バイトが変更されました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::Rules</name>
    <message>
        <source>block type %1</source>
        <translation>ブロック種類 %1</translation>
    </message>
    <message>
        <source>Phase %1: %2 %3 (at least %4)</source>
        <translation>フェーズ %1: %3 が %2 個 (最低 %4)</translation>
    </message>
    <message>
        <source>Phase %1: %2 %3 (at most %4)</source>
        <translation>フェーズ %1: %3 が %2 個 (最大 %4)</translation>
    </message>
    <message>
        <source>cells of group %1</source>
        <translation>グループ %1 のセル</translation>
    </message>
    <message>
        <source>Phase %1: no %2 (needs at least one)</source>
        <translation>フェーズ %1: %2 がありません (最低 1 つ必要)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
</context>
<context>
    <name>brickyard::SaveStateExportDialog</name>
    <message>
        <source>Save State Export</source>
        <translation>セーブステートからのエクスポート</translation>
    </message>
    <message>
        <source>Save State:</source>
        <translation>セーブステート:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>Designer Level %1</source>
        <translation>デザインレベル %1</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>エクスポート先:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>FCE Ultra (*.fc*)</source>
        <translation>FCE Ultra (*.fc*)</translation>
    </message>
    <message>
        <source>Wrecking Crew Data File (*.wcd)</source>
        <translation>Wrecking Crew データファイル (*.wcd)</translation>
    </message>
    <message>
        <source>Brickyard has successfully exported the level from the save state.</source>
        <translation>セーブステートからレベルをエクスポートしました。</translation>
    </message>
    <message>
        <source>Import into Phase %1</source>
        <translation>フェーズ %1 にインポート</translation>
    </message>
    <message>
        <source>designer level %1.wcd</source>
        <translation>デザインレベル %1.wcd</translation>
    </message>
    <message>
        <source>Brickyard needs a save state: type its path or choose it with Browse.</source>
        <translation>セーブステートが必要です。パスを入力するか、「参照」で選んでください。</translation>
    </message>
    <message>
        <source>Brickyard needs an export file: type its path or choose it with Browse.</source>
        <translation>エクスポート先のファイルが必要です。パスを入力するか、「参照」で選んでください。</translation>
    </message>
    <message>
        <source>Import Designer Level %1</source>
        <translation>デザインレベル %1 のインポート</translation>
    </message>
</context>
<context>
    <name>brickyard::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Key or mouse</source>
        <translation>キーまたはマウス</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Next phase (after the last, the first)</source>
        <translation>次のフェーズ (最後の次は最初)</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Previous phase (before the first, the last)</source>
        <translation>前のフェーズ (最初の前は最後)</translation>
    </message>
    <message>
        <source>0–9, A–F</source>
        <translation>0–9、A–F</translation>
    </message>
    <message>
        <source>Choose that block type (with no Ctrl, Alt or Shift)</source>
        <translation>その番号のブロックタイプを選ぶ (Ctrl、Alt、Shift なし)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>Move the cell cursor in the level view</source>
        <translation>レベルビューのセルカーソルを動かす</translation>
    </message>
    <message>
        <source>Shift+Arrow keys</source>
        <translation>Shift+矢印キー</translation>
    </message>
    <message>
        <source>Select from the cell cursor</source>
        <translation>セルカーソルから選択する</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Put the chosen block type under the cell cursor</source>
        <translation>選んだブロックタイプをセルカーソルの位置に置く</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Place a floating paste where it shows</source>
        <translation>浮いている貼り付けを表示位置に置く</translation>
    </message>
    <message>
        <source>Ctrl+Mouse Wheel</source>
        <translation>Ctrl+マウスホイール</translation>
    </message>
    <message>
        <source>Zoom around the mouse</source>
        <translation>マウス位置を中心にズーム</translation>
    </message>
    <message>
        <source>Shift+Click with Fill</source>
        <translation>塗りつぶしで Shift+クリック</translation>
    </message>
    <message>
        <source>Replace every cell of that type in the phase</source>
        <translation>フェーズ内のその種類のセルをすべて置き換える</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Pick up the cell&apos;s block type, whatever the tool</source>
        <translation>ツールに関係なくセルのブロックタイプを拾う</translation>
    </message>
</context>
<context>
    <name>brickyard::ShortcutsEditor</name>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>キーボードショートカット:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>キー(&amp;K):</translation>
    </message>
    <message>
        <source>&amp;No Key</source>
        <translation>キーなし(&amp;N)</translation>
    </message>
    <message>
        <source>Restore &amp;Defaults</source>
        <translation>既定に戻す(&amp;D)</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Give that command another key first.</source>
        <translation>%1 はすでに %2 のキーです。先にそのコマンドに別のキーを割り当ててください。</translation>
    </message>
    <message>
        <source>%1 belongs to the level view (block types, paging and the cell cursor); no command can take it.</source>
        <translation>%1 はレベル表示（ブロックの種類、フェーズの切り替え、セルカーソル）が使うキーのため、コマンドには割り当てられません。</translation>
    </message>
</context>
<context>
    <name>brickyard::StartPage</name>
    <message>
        <source>Open Image...</source>
        <translation>イメージを開く...</translation>
    </message>
    <message>
        <source>Try the Demo Image</source>
        <translation>デモイメージを試す</translation>
    </message>
    <message>
        <source>Recent images:</source>
        <translation>最近使ったイメージ:</translation>
    </message>
    <message>
        <source>You can also drop an image (.nes) on this window to open it.</source>
        <translation>イメージ (.nes) をこのウィンドウにドロップして開くこともできます。</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (見つかりません)</translation>
    </message>
    <message>
        <source>No images opened yet.</source>
        <translation>まだイメージを開いていません。</translation>
    </message>
</context>
<context>
    <name>brickyard::StartingLivesDialog</name>
    <message>
        <source>Starting Lives</source>
        <translation>初期残機</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>残機:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>brickyard::StatisticsDock</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Statisti&amp;cs</source>
        <translation>統計(&amp;C)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>This phase</source>
        <translation>このフェーズ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>Phase %1</source>
        <translation>フェーズ %1</translation>
    </message>
    <message>
        <source>Choose a block type to list the phases that use it.</source>
        <translation>ブロック種類を選ぶと、それを使うフェーズが一覧表示されます。</translation>
    </message>
    <message>
        <source>No phase uses %1.</source>
        <translation>%1 を使うフェーズはありません。</translation>
    </message>
    <message>
        <source>Phases that use %1, most first:</source>
        <translation>%1 を使うフェーズ (多い順):</translation>
    </message>
    <message numerus="yes">
        <source>Phase %1: %n cells</source>
        <translation>
            <numerusform>フェーズ %1: %n セル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brickyard::SwapPhaseDialog</name>
    <message>
        <source>Swap Phase With</source>
        <translation>フェーズの入れ替え</translation>
    </message>
    <message>
        <source>Swap Phase %1 with:</source>
        <translation>フェーズ %1 と入れ替えるフェーズ:</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>brickyard::Translations</name>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>brickyard::ViewCommands</name>
    <message>
        <source>Show &amp;Gridlines</source>
        <translation>グリッド線を表示(&amp;G)</translation>
    </message>
    <message>
        <source>Show Gridlines</source>
        <translation>グリッド線を表示</translation>
    </message>
    <message>
        <source>Export Pic&amp;ture...</source>
        <translation>画像のエクスポート(&amp;T)...</translation>
    </message>
    <message>
        <source>P&amp;hases</source>
        <translation>フェーズ一覧(&amp;H)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>%1 phase %2.png</source>
        <translation>%1 フェーズ %2.png</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
</context>
<context>
    <name>brickyard::ZoomButton</name>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
</context>
</TS>
