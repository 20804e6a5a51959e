<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <source>Brickyard has successfully exported the level</source>
        <translation>レベルをエクスポートしました</translation>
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
    <name>brickyard::MainWindow</name>
    <message>
        <source>Open ROM</source>
        <translation>ROM を開く</translation>
    </message>
    <message>
        <source>Save ROM</source>
        <translation>ROM を保存</translation>
    </message>
    <message>
        <source>Close ROM</source>
        <translation>ROM を閉じる</translation>
    </message>
    <message>
        <source>Jump To</source>
        <translation>フェーズへ移動</translation>
    </message>
    <message>
        <source>Starting Lives Editor</source>
        <translation>初期残機の編集</translation>
    </message>
    <message>
        <source>Import Level..</source>
        <translation>レベルのインポート..</translation>
    </message>
    <message>
        <source>Export Level..</source>
        <translation>レベルのエクスポート..</translation>
    </message>
    <message>
        <source>Export SaveState</source>
        <translation>セーブステートからエクスポート</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>バージョン情報..</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Show Gridlines</source>
        <translation>グリッド線を表示</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Copy Phase</source>
        <translation>フェーズをコピー</translation>
    </message>
    <message>
        <source>Paste Phase</source>
        <translation>フェーズを貼り付け</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>画像をエクスポート...</translation>
    </message>
    <message>
        <source>Test Phase in Emulator</source>
        <translation>エミュレーターでフェーズをテスト</translation>
    </message>
    <message>
        <source>Create Patch...</source>
        <translation>パッチを作成...</translation>
    </message>
    <message>
        <source>Apply Patch...</source>
        <translation>パッチを適用...</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>フェーズ一覧</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>変更あり</translation>
    </message>
    <message>
        <source>Row %1, Column %2: block type %3</source>
        <translation>%1 行 %2 列: ブロックの種類 %3</translation>
    </message>
    <message>
        <source>Block type %1</source>
        <translation>ブロックの種類 %1</translation>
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
        <source>Changes Saved.</source>
        <translation>変更を保存しました。</translation>
    </message>
    <message>
        <source>Do you want to save the ROM before closing?</source>
        <translation>閉じる前に ROM を保存しますか?</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>一覧を消去</translation>
    </message>
    <message>
        <source>Phase %1 copied.</source>
        <translation>フェーズ %1 をコピーしました。</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no phase.</source>
        <translation>貼り付けられません。クリップボードにフェーズがありません。</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Phase %1 started in the emulator.</source>
        <translation>フェーズ %1 をエミュレーターで起動しました。</translation>
    </message>
    <message>
        <source>Patch written to %1.</source>
        <translation>パッチを %1 に書き出しました。</translation>
    </message>
    <message>
        <source>Brickyard cannot apply %1: it changes the size of the image (%2 bytes, then %3).</source>
        <translation>%1 を適用できません。イメージのサイズが変わります (%2 バイトから %3 バイトへ)。</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>パッチ %1 の適用</translation>
    </message>
    <message>
        <source>%1 - Phase %2</source>
        <translation>%1 - フェーズ %2</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps)</source>
        <translation>パッチ (*.ips *.bps)</translation>
    </message>
</context>
<context>
    <name>brickyard::PhasesDock</name>
    <message>
        <source>Phases</source>
        <translation>フェーズ一覧</translation>
    </message>
</context>
<context>
    <name>brickyard::PreferencesDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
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
</context>
<context>
    <name>brickyard::Prompts</name>
    <message>
        <source>… and %1 more</source>
        <translation>… ほか %1 行</translation>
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
    <name>brickyard::Translations</name>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
</context>
</TS>
