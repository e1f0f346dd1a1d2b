/*
 * Holds the program's innate English texts keyed by numeric id, plus tables that tie main-window
 * object names to caption and hint ids and the character set combo's texts to numbers.
 * InnateStrings builds an id-sorted copy of the grouped text table once. InnateText searches that
 * copy, and LanguageTemplate walks it to write a translator's template in the ID=TEXT form that
 * LanguageFile::Parse reads. The other accessors hand out the constant tables unchanged, and
 * nothing here changes after the first call to InnateStrings.
 */
#include "lang/string_ids.h"

#include "lang/language_file.h"

#include <algorithm>
#include <vector>

namespace tvx {

namespace {

// Grouped by where the text shows; InnateStrings() gives them ordered by id.
constexpr InnateString kStrings[] = {
    // Language file identity.
    {2865, u"English"},
    {2680, u"DejaVu Sans"},
    {2635, u"Tavrenix"},
    {2700, u"File/Directory Rename Utility"},
    {2630, u"Your name"},

    // Main window: commands.
    {4102, u"&Refresh Folder/File List"},
    {2335, u"E&xit"},
    {4301, u"&Explore Here"},
    {2340, u"&Settings..."},
    {4302, u"&Copy Name"},
    {4109, u"Run &Associated..."},
    {3520, u"Set Font..."},
    {4689, u"Rename &This Only..."},
    {4303, u"Delist Selected (&Del)"},
    {2355, u"&Help Topics..."},
    {4694, u"&Localization..."},
    {2420, u"Stay On Top"},
    {2425, u"Credits..."},
    {4408, u"Clear Text"},
    {4630, u"Preview Result"},
    {4651, u"&Rename Now"},
    {4855, u"View Tool Bar"},
    {4859, u"View Status Bar"},
    {4852, u"View Folder Input Box"},
    {6380, u"Big Icons"},
    {6370, u"Small Icons"},
    {6360, u"List"},
    {6350, u"Detail"},
    {6400, u"Name"},
    {6410, u"Size"},
    {6420, u"Type"},
    {6430, u"Date"},
    {6440, u"Undo Multiple..."},
    {6450, u"Undo Single..."},
    {6520, u"Open With Notepad..."},
    {6570, u"Properties..."},
    {6670, u"Fit Image In Screen"},
    {10615, u"Directory Mode"},
    {4304, u"Delete from Disk..."},
    {10825, u"Copy To Folder..."},
    {10830, u"Move To Folder..."},
    {26670, u"Use Classic Title Bar"},

    // Main window: menus, pages and controls.
    {2440, u"&File"},
    {4034, u"&Commands"},
    {2360, u"&View"},
    {2450, u"&Options"},
    {2320, u"&Help"},
    {2345, u"&Language"},
    {2350, u"&About..."},
    {4043, u"Backward Directory  History"},
    {4047, u"Forward Directory  History"},
    {4863, u"Show Non-visible Shortcuts..."},
    {4864, u"Re-name Candidates List - View As"},
    {4865, u"Re-name Candidates List - Sort By"},
    {4305, u"Common"},
    {4330, u"Sequential"},
    {4345, u"Conditional 1"},
    {4360, u"Preview"},
    {4640, u"Re&turn"},
    {4407, u"  No. of Candidates :"},
    {4501, u"Rename Scope :"},
    {4502, u"Rename Range :"},
    {2875, u"Case-sensitive Match"},
    {10485, u"Check &All / None"},
    {4500, u" for Each File Name "},
    {3100, u"From :"},
    {3105, u"To :"},
    {6310, u"Change"},
    {6340, u"characters"},
    {4662, u"Name Only\nName & Extension\nExtension Only"},
    {4673, u"First Match Only\nLast Match Only\nAll Matches\nAll Except First & Last"},
    {4675, u"Str+No.\nNo.+Str"},
    {6320, u"Leading\nTrailing\nFrom Index"},
    {10520, u"< Directory Re-naming >"},
    {10525, u"< File Re-naming >"},
    {10530, u"Re-name Mode"},
    {10810, u"[Resize Window]\n\nWidth -> [Ctrl] + [+]/[-]\nHeight-> [Ctrl] + [Shift] + [+]/[-]"},
    {6500, u"Locate Among Candidates"},

    // Non-visible shortcuts.
    {5356, u"< None >"},
    {5762, u"Set focus on [ "},
    {5765, u"Folder List"},
    {5769, u"Re-name Candidates List"},

    // Language menu.
    {2330, u"Refresh Language List"},
    {2695, u"Innate (English)"},
    {2835, u"Error reconstructing language menu !"},
    {2840, u"Refresh Language Menu"},
    {2845, u"The innate language interface won't be applied until [%s] is re-started."},
    {2850, u"Change Language Interface"},

    // Character set combo.
    {10625, u"< Chaaracter Set >"},
    {10675, u"ANSI"},
    {10680, u"Arabic"},
    {10685, u"Baltic"},
    {10690, u"Eastern Europe"},
    {10695, u"Greek"},
    {10700, u"Hangeul (Wansung)"},
    {10705, u"Hebrew"},
    {10710, u"Japanese (Shift-JIS)"},
    {10715, u"Macintosh"},
    {10720, u"Russian (Cyrillic)"},
    {10725, u"Simplified Chinese(GB2312)"},
    {10730, u"Symbol"},
    {10735, u"System OEM"},
    {10740, u"Taiwanese (Chinese Big5)"},
    {10745, u"Thai"},
    {10750, u"Turkish"},
    {10755, u"Vietnamese"},

    // Texts shown in the status bar and by the viewers.
    {6058, u"%d item(s) will be renamed."},
    {2600, u"No item selected."},
    {2590, u"bytes"},
    {10660, u"Empty Text File"},
    {6580, u"Loading %s properties..."},
    {6590, u"directoy"},
    {26665, u"Byte"},
    {26600, u"Su"},
    {26610, u"Mo"},
    {26620, u"Tu"},
    {26630, u"We"},
    {26640, u"Th"},
    {26650, u"Fr"},
    {26660, u"Sa"},
    {10760, u"Copy"},
    {10765, u"Select All"},
    {10770, u"Reload As"},
    {10775, u"Korean [949]"},
    {10780, u"Japanese [932]"},

    // Title bar menu.
    {10590, u"Mi&nimize"},
    {10595, u"Ma&ximize"},
    {10600, u"&Close"},
    {10605, u"&Restore"},

    // Hints: the part after "|" shows in the status bar.
    {9800, u"|Update folder list and rename candidates list."},
    {2610, u"|Exit the program."},
    {9808, u"|Show the current folder in the file manager."},
    {9810, u"|Change the settings of the program."},
    {9812, u"|Copy the name of the chosen candidate to the clipboard."},
    {9814, u"|Open the chosen file with its associated application."},
    {9816, u"|Choose the font of the window."},
    {9820, u"|Rename the chosen candidate only."},
    {9822, u"|Remove the chosen candidate from the list; the file stays on the disk."},
    {9823, u"|Delete the chosen file or folder from the disk."},
    {9824, u"|Show the help topics."},
    {9826, u"|How to translate the program into your language."},
    {9828, u"|Keep the window above all other windows."},
    {9848, u"|Render leading zeros to each sequential number string."},
    {9890, u"|Show the candidates as big icons."},
    {9895, u"|Show the candidates as small icons."},
    {9900, u"|Show the candidates as a list."},
    {9905, u"|Show the candidates with their size, type and date."},
    {9910, u"|Sort the candidates by name."},
    {9915, u"|Sort the candidates by size."},
    {9920, u"|Sort the candidates by type."},
    {9925, u"|Sort the candidates by date."},
    {9930, u"|Give the names of the last batch rename back."},
    {9935, u"|Give the name of the last single rename back."},
    {9945, u"|Open the chosen file in the text editor."},
    {9960, u"|Show the properties of the chosen file or folder."},
    {9970, u"|Shrink a large picture to fit the image area."},
    {10000, u"|Clear the From and To texts."},
    {10010, u"|Compute the new names and list them for checking."},
    {10020, u"|Rename the checked items of the preview."},
    {10030, u"|Match the From text with the case of its letters."},
    {10040, u"|Check all items of the preview, or none."},
    {10050, u"|Exchange the From and To texts."},
    {10070, u"|Return to the rename page."},
    {10080, u"|The scope of renaming on a name(name, exrension or name and extension)."},
    {10090, u"|Which matches of the From text are replaced."},
    {26675, u"|Use the title bar of the desktop; takes effect at the next start."},
    {9840, u"|Starting number for sequential renaming."},
    {9843, u"|Increment from one sequential number to the next."},
    {9846, u"|Put the number after the text, or before it."},
    {9858, u"|Change characters at the start, at the end, or from a position."},
    {9870, u"|Number of characters to change."},
    {9990, u"|Position of the first character to change, counted from 1."},
    {9950, u"|Number of characters to change."},
    {9999, u"|Position of the first character to change, counted from 1."},
    {10120, u"|The text to find in the names."},
    {10130, u"|The text that takes its place, or that the numbers join."},
    {10630, u"|Choose suitable one of the available font character sets for better discernibility."},
    {10610, u"|Rename the subfolders of the folder instead of its files."},
    {10665, u"|Display choosable backward directory history menu."},
    {10795, u"|Go back to the previous folder."},
    {10803, u"|Go up to the parent folder."},
    {10835, u"|Copy the chosen item to another folder."},
    {18840, u"|Move the chosen item to another folder."},
    {10800, u"|Go forward to the next folder."},
    {10670, u"|Display choosable forward directory history menu."},

    // Message, input and help windows.
    {2210, u"&Yes"},
    {2215, u"&OK"},
    {2220, u"Yes To &All"},
    {2225, u"No To A&ll"},
    {2230, u"&No"},
    {2235, u"Cancel"},
    {5859, u"&Close"},
    {5865, u"Localization"},
    {2395, u"Help Topics"},
    {2825, u"The application help file in the current user interface language was not found:\n\n[%s]\n\n"
           u"Now try loading English help, instead?"},
    {2830, u"The application help file was not found:\n\n[%s]"},
    {2365, u"Settings"},

    // About box and credits.
    {2855, u"Version "},
    {10505, u" - %d bit, Unicode"},
    {10510, u"Unicode"},
    {10515, u"< Version Retrieval Failed >"},
    {2860, u"Tavrenix renames the files of a folder, or its subfolders, in one batch: it replaces a "
           u"text, numbers the names, or changes characters at the start, at the end or at a position. "
           u"Every new name can be checked before anything changes, nothing is ever overwritten, and "
           u"the whole batch can be undone."},
    {2430, u"Credits"},
    {2587, u"Tavrenix is built with these tools, and thanks their makers:\n%s\nLanguage Translators:%s\n"
           u"And thanks to everyone who reports a problem or suggests an improvement."},

    // Messages.
    {26680, u"The application must be re-started for the changes to take effect."},
    {18895, u"That's the current directory!"},
    {18880, u"Cannot change directory to [%s]"},
    {10495, u"Parent Directory"},
    {10490, u"Reached the root [%s]."},
    {6168, u"Set Folder"},
    {2580, u"The drive and/or folder specified in the edit field\n\n[%s]\n\ndoes not exist !\n\n"
           u"The current folder won't change."},
    {6163, u"Invalid drive portion specified in the edit field !"},
    {6139, u"Delist Rename Candidate"},
    {6136, u"Please choose one to be delisted from the target candidate list."},
    {6143, u"Needs at least one rename candidate !"},
    {6122, u"Change Filter"},
    {6118, u"Error applying filters: Too many extensions!"},
    {26595, u"Change Folder (TNrvFileListViewW::SetDirectory)"},
    {26590, u"Cannot change the current directory to [%s] !"},
    {6046, u"Rename Now"},
    {6048, u"Preview Re-named Result"},
    {2730, u"The following chararacters are not allowed for a file path or a directory name:\n\n"},
    {6056, u"Renamed %d item(s)."},
    {6066, u"No match found for renaming."},
    {6069, u"Re-name Failed Items List"},
    {4679, u"Rename Chosen One"},
    {5772, u"In-place  Name Edit"},
    {4699, u"Please choose one from the rename candidates list for re-naming it only."},
    {6510, u"A name cannot be blank."},
    {5771, u"Really change the current name?"},
    {6480, u"Edit Name"},
    {4677, u"Failed renaming currently chosen item. Please check if a file/directory of the name to be "
           u"changed to already exists under the current directory, or if the chosen file/directory is in "
           u"use by another application.\n\nOtherwise, missing permissions might be the cause: renaming needs write "
           u"permission on the folder."},
    {6043, u"Nothing to do with a blank string!"},
    {6052, u"No effect with the same strings!"},
    {6042, u"Needs preview before actual the re-name operation!"},
    {6054, u"Please choose a file filter first!"},
    {6460, u"No re-name target names are listed.\n\nPlease try choosing another filter for listing candidates."},
    {4674, u"Cannot re-name this application executable file itself !"},
    {6062, u"Failed renaming %d name(s).\n\nPlease check if the names are on a read-only media or any file or "
           u"directory with any same name with any rename candidate already exists under the folder or if "
           u"they are in use by another application.\n\nOr missing permissions might be the cause: renaming needs "
           u"write permission on the folder."},
    {6047, u"The folder has changed since the preview has been created. Change the folder to that of the "
           u"preview and proceed (Yes) or quit (No)?"},
    {10540, u"Undo Multiple"},
    {10565, u"Undo Single"},
    {10545, u"Proceed?"},
    {10535, u"%d names will be returned to their original ones as shown below :\r\n\r\n"},
    {10555, u"None of total %d items from the undo list have been renamed."},
    {10550, u"Undo successfully done for %d of %d name(s)."},
    {10560, u"This undo operation is changing the name\r\n\r\n%s\r\n\r\n\tto\r\n\r\n%s.\r\n\r\n"},
    {10575, u"Successfully returned the name to its original!"},
    {10580, u"Failed undoing the rename task.\r\n\r\nOne of the most probable reasons is that the target "
            u"file/directory might be missing for now."},

    // File commands.
    {6117, u"Copy Name"},
    {6116, u"Please choose a name to copy."},
    {6132, u"Woops!\n\nClipboard copy operation failed."},
    {6002, u"Run Associated"},
    {6000, u"No item has been chosen from the candidates list. Please choose one beforehand to run it with an "
           u"assiciated application."},
    {6004, u"This will open the selected file with its currently associated application.\n\nProceed?"},
    {6008, u"The file does not exist there."},
    {6010, u"Access was denied."},
    {6014, u"Undescribable error opening the chosen file."},
    {2975, u"Sorry,\n\nbut nothing to do with nothing!"},
    {6550, u"Size of the file is over 512 KB.\r\n\r\nOpern it with Notepad anyway?"},
    {6530, u"Error launching Notepad!"},
    {18875, u"No properties can be shown for the Computer node."},
    {2575, u"No item has been chosen now."},
    {2500, u"Could not obtain the target path."},
    {10585, u"The directory/file does not exist."},
    {2570, u"Cannot explore from there right now.\n\nReason: %s"},
    {2510, u"The specified directory/file was not found."},
    {2550, u"There is no application associated with the given file name extension."},
    {2565, u"Unknown error occurred."},
    {27520, u"Open With"},
    {27521, u"No application is associated with this type of file.\n\nChoose one to open [%s] with:"},
    {10655, u"Physical File/Directory Deletion"},
    {10650, u"The chosen item is being deleted physically from disk.\nThis is quite different from just delisting "
            u"it.\n\nProceed?"},
    {27500, u"The volume of this item has no trash: once deleted, it cannot be brought back.\n\n[%s]\n\n"
            u"Delete it for good?"},
    {27505, u"The item could not be deleted:\n\n[%s]\n\nReason: %s"},
    {27510, u"The item is no longer there:\n\n[%s]"},
    {18845, u"Choose a directory where the chosen item is being copied:"},
    {18850, u"Choose a directory where the item is begng moved:"},
    {18855, u"Item copied."},
    {18860, u"Item moved."},
    {27570, u"The destination folder does not exist:\n\n[%s]"},
    {27575, u"A folder cannot be copied or moved into itself or into one of its own subfolders."},
    {27580, u"The item is already in that folder."},
    {27585, u"Access was denied: there is no permission to write in\n\n[%s]"},
    {27590, u"There is not enough free space on the disk. Nothing was left half-copied, and the source is intact."},
    {27595, u"The copy did not come out the size of its source, so it was removed. The source is intact."},
    {27600, u"The item was copied, but its source could not be removed:\n\n[%s]\n\nIt is now in both places."},
    {27605, u"Another program took the name in the destination meanwhile. Nothing was replaced."},
    {27610, u"This kind of item cannot be copied:\n\n[%s]"},
    {27615, u"The operation failed at\n\n[%s]\n\nReason: %s"},
    {27525, u"Name Conflict"},
    {27530, u"A folder named [%s] already exists in\n\n[%s]\n\nReplace merges the two folders: for each file of "
            u"the same name you are asked again."},
    {27535, u"An item named [%s] already exists in\n\n[%s]\n\nWhat is to be done?"},
    {27540, u"It cannot be replaced: it is the item itself, or one of them is a folder and the other is not."},
    {27545, u"Do this for &all conflicts"},
    {27550, u"&Replace"},
    {27555, u"&Skip"},
    {27560, u"&Keep Both"},
    {27565, u"Properties"},
    // Start-up: an interrupted rename or undo, and saved undo records that cannot be used.
    {31100, u"Interrupted Rename"},
    {31101, u"The last rename in %s was interrupted: %d of %d names were changed. Return them to their original "
            u"names?"},
    {31102, u"The last undo in %s was interrupted: %d of %d names still have their new names. Return them to their "
            u"original names?"},
    {31103, u"The record of an earlier rename is damaged and cannot be used. Nothing was changed.\n\nIt was set "
            u"aside as %s."},
    {31104, u"The record of an earlier rename was written by another version of the program and cannot be used. "
            u"Nothing was changed.\n\nIt was set aside as %s."},
    {31105, u"The last rename in %s was interrupted, but the folder cannot be found (it may be on a volume that is "
            u"not mounted). Nothing was changed.\n\nThe record was set aside as %s."},
    {31106, u"The last rename in %s was interrupted, and %d of its names have been changed by another program "
            u"since. Nothing was changed.\n\nThe record was set aside as %s."},
    // Settings dialog: the Define Filters tab.
    {5714, u"Add Filter"},
    {5716, u"New filter extension(s) in format as -> txt or in case of multiple ones -> txt;htm;html :"},
    {5718, u"Duplicate extension filter already exists.\n\nPlease specify different extension(s)."},
    {5720, u"The one-and-only item should not be deleted !"},
    {5723, u"Delete Filter"},
    {5726, u"Please choose a filter to edit beforehand."},
    {5729, u"Edit Filter Extension(s)"},
    {5732, u"Change the chosen extension(s) in format as --> txt;ext;etc"},
    {5735, u"Please choose an item to be deleted !"},
    {6045, u"'*.' (asterisk and dot) sequence is not allowed for an extension filter !\n\nPlease remove all the two character sequences from the new filter string."},
    // Settings dialog: tabs, controls, hints and messages.
    {2970, u"General"},
    {5206, u"Define Filters"},
    {5345, u"Shortcuts"},
    {5360, u"Peek"},
    {5350, u" Assign Shortcut "},
    {5294, u" Sequential Digits "},
    {5207, u"&Add..."},
    {5208, u"&Remove"},
    {5209, u"Edit..."},
    {2390, u"Default"},
    {5210, u"&Up"},
    {5212, u"&Down"},
    {5748, u"Apply Changed Shortcut"},
    {5758, u"Reset Default..."},
    {5783, u"Remove All..."},
    {5230, u"Double click action on [Re-name Candidates List] :"},
    {5262, u": Maximum Directory History Items"},
    {5268, u"A - Interposer Position :"},
    {5290, u": Minimum Sequential Digits"},
    {5775, u": Maximum Combo Box History Items"},
    {5330, u"Command Shortcuts"},
    {5335, u"Non-visible Shortcuts"},
    {5337, u"Special Key"},
    {5340, u"Key"},
    {5365, u"Text File Extensions for Peeking:"},
    {5370, u"Default Encoding for Unidentifiable Text:"},
    {5276, u"B - Interposer string between sequential number && replacing string :"},
    {5265, u"A - Interposer between whole replacing string && remainders:"},
    {5280, u"Always Use Custom Digits :"},
    {5286, u"Show Re-name Failed Items List"},
    {5288, u"Gradient Tool Bars"},
    {5773, u"Confirm In-place File Name Edit"},
    {2595, u"Display Tool Tips"},
    {6680, u"Enable Image View"},
    {10640, u"Enable Text Peek"},
    {5273, u"Both Leading & Trailing\nLeading\nTrailing"},
    {10805, u"System Code Page"},
    {10200, u"Apply the changes made and dismiss the settings dialog box|"},
    {10210, u"Just quit canceling all changes|"},
    {10220, u"Choose the command for a double-click on Rename Candidate List Box|"},
    {10230, u"Ask confirmation from the user before applying in-place file name change|"},
    {10240, u"Display list of file names which have been failed , if any, during renaming|"},
    {10250, u"Maximum number of available folder paths listed on Folder History|"},
    {10260, u"Maximum number of items that are dropped-down under drop-down list boxes|"},
    {10270, u"Attach interposer string(s) on one or both sides of replacer string|"},
    {10280, u"Specify the interposer string to be attached|"},
    {10290, u"The attached position of the interposer string (head, tail or both sides)|"},
    {10310, u"Candidates List File filters currently set and thus available|"},
    {10320, u"Add a new filter extnsions combination|"},
    {10330, u"Edit currently selected filter|"},
    {10340, u"Delete selected filter|"},
    {10350, u"Remove all current filters and introduce application's default filter combinations|"},
    {10360, u"Move selected filter one step up|"},
    {10370, u"Move selected filter one step down|"},
    {10380, u"Attach a interposer string for sequential renaming|"},
    {10390, u"The interposer string to be attached|"},
    {10400, u"Set the digit of numbers fixed with that of user value|"},
    {10410, u"The minimum number of digits (leading zeros for short digits)|"},
    {10420, u"Shortcuts for visually accessible commands|"},
    {10430, u"Non-visual shortcuts that can be accessed via key strokes|"},
    {10440, u"Apply change to current shortcut|"},
    {10450, u"Remove all current shortcuts from every command|"},
    {10460, u"Remove all current shortcuts and introduce default ones by the application|"},
    {10470, u"Specify special key (Ctrl, Shift, Alt,...) for current shortcut|"},
    {10480, u"Specify the key for current shortcut|"},
    {10815, u"Input extensions of types of files for peeking, each separated by ';'|"},
    {10820, u"Default encoding for unidentifiable text files for peeking|"},
    {5297, u"The general renaming interposer string is not updated!"},
    {5300, u"General Interposer"},
    {5310, u"The sequential renaming interposer string is not updated!"},
    {5320, u"Sequential Number-Replacer Interposer"},
    {5737, u"Duplicate shortcut exists at index ( %d )-< %s > of [ %s ] !\n\nPlease change the keys and try again."},
    {5746, u"Change Shortcut"},
    {5749, u"This removes all the current shortcuts and introduce all new predefined ones by the application !\n\nProceed?"},
    {5755, u"Default Shortcuts"},
    {5776, u"This removes all the current shortcuts assigned !\n\nProceed?"},
    {5779, u"Remove All Shortcuts"},
};

// Ties the object name of each main-window action, menu, page or control to the id of its caption.
// Every id listed here has an innate text in kStrings, so InnateText yields an English caption for
// each row. The combo boxes cbxScope, cbxRange, cbxPreSuf and cbxCond1 each get one text whose
// items are separated by line breaks. For example, 4662 holds "Name Only", "Name & Extension" and
// "Extension Only".
constexpr TagRow kTags[] = {
    {"atRunAssoc", 4109}, {"atUpdateDlbFlb", 4102}, {"atExit", 2335}, {"atSettings", 2340},
    {"atExploreHere", 4301}, {"atCopyName", 4302}, {"atCopyTo", 10825}, {"atMoveTo", 10830},
    {"atDelist2", 4303}, {"atDelPhysical", 4304}, {"atSetFont", 3520}, {"atRenameThisOnly", 4689},
    {"atStayOnTop", 2420}, {"atCredits", 2425}, {"atClassicTTLB", 26670}, {"atHelpTopics", 2355},
    {"atLocalize", 4694}, {"atViewFI", 4852}, {"atViewTB", 4855}, {"atViewSB", 4859},
    {"atLVVReport", 6350}, {"atLVVList", 6360}, {"atLVVSmallIcons", 6370}, {"atLVVIcons", 6380},
    {"atLVSName", 6400}, {"atLVSSize", 6410}, {"atLVSType", 6420}, {"atLVSDate", 6430},
    {"atUndoSingle", 6450}, {"atUndoMultiple", 6440}, {"atOpenWithNotepad", 6520}, {"atProperties", 6570},
    {"atFitImgInScreen", 6670}, {"atDirMode", 10615}, {"mnuLang", 2345}, {"mnuAbout", 2350},
    {"File1", 2440}, {"View1", 2360}, {"Options1", 2450}, {"Help1", 2320},
    {"Commands1", 4034}, {"mnpDlbHistBack", 4043}, {"mnpDlbHistFF", 4047}, {"mnuShowNonVisShortcuts", 4863},
    {"mnuFLVViewAs", 4864}, {"mnuFLVSortBy", 4865}, {"tsCommon", 4305}, {"tsSequential", 4330},
    {"tsCond1", 4345}, {"tsPreview", 4360}, {"atRename", 4651}, {"atClearText", 4408},
    {"atPreview", 4630}, {"btnPreviewReturn", 4640}, {"lblFiles2", 4407}, {"lblScope", 4501},
    {"lblRange", 4502}, {"chkCase", 2875}, {"chkAllOrNone", 10485}, {"gbForAFile", 4500},
    {"lblFrom", 3100}, {"lblTo", 3105}, {"lblCond1Replace", 6310}, {"lblCond1Chars", 6340},
    {"cbxScope", 4662}, {"cbxRange", 4673}, {"cbxPreSuf", 4675}, {"cbxCond1", 6320},
};

using HS = HintShort;
// Ties an object name to the id of its hint text and a HintShort value. Every hint id listed here
// has an innate text beginning with '|', the form the hint group of kStrings describes. Actions
// carry ActionCaption, and the buttons and check boxes carry OwnText. The edit boxes, up-down
// controls, cbxPreSuf, cbxCond1, cbxFrom and cbxTo carry None, cbxScope and cbxRange their own
// label values, and cbxCharset FirstItem. The settings dialog's hint texts, ids 10200 to 10820,
// end with '|' instead and have no row here.
constexpr HintRow kHints[] = {
    {"atUpdateDlbFlb", 9800, HS::ActionCaption}, {"atExit", 2610, HS::ActionCaption},
    {"atExploreHere", 9808, HS::ActionCaption}, {"atSettings", 9810, HS::ActionCaption},
    {"atCopyName", 9812, HS::ActionCaption}, {"atRunAssoc", 9814, HS::ActionCaption},
    {"atSetFont", 9816, HS::ActionCaption}, {"atRenameThisOnly", 9820, HS::ActionCaption},
    {"atDelist2", 9822, HS::ActionCaption}, {"atDelPhysical", 9823, HS::ActionCaption},
    {"atHelpTopics", 9824, HS::ActionCaption}, {"atLocalize", 9826, HS::ActionCaption},
    {"atStayOnTop", 9828, HS::ActionCaption}, {"chkLeadingZeros", 9848, HS::OwnText},
    {"atLVVIcons", 9890, HS::ActionCaption}, {"atLVVSmallIcons", 9895, HS::ActionCaption},
    {"atLVVList", 9900, HS::ActionCaption}, {"atLVVReport", 9905, HS::ActionCaption},
    {"atLVSName", 9910, HS::ActionCaption}, {"atLVSSize", 9915, HS::ActionCaption},
    {"atLVSType", 9920, HS::ActionCaption}, {"atLVSDate", 9925, HS::ActionCaption},
    {"atUndoMultiple", 9930, HS::ActionCaption}, {"atUndoSingle", 9935, HS::ActionCaption},
    {"atOpenWithNotepad", 9945, HS::ActionCaption}, {"atProperties", 9960, HS::ActionCaption},
    {"atFitImgInScreen", 9970, HS::ActionCaption}, {"atClearText", 10000, HS::ActionCaption},
    {"atPreview", 10010, HS::ActionCaption}, {"atRename", 10020, HS::ActionCaption},
    {"chkCase", 10030, HS::OwnText}, {"chkAllOrNone", 10040, HS::OwnText},
    {"btnExchange", 10050, HS::OwnText}, {"btnPreviewReturn", 10070, HS::OwnText},
    {"cbxScope", 10080, HS::ScopeLabel}, {"cbxRange", 10090, HS::RangeLabel},
    {"atClassicTTLB", 26675, HS::ActionCaption}, {"edtSN", 9840, HS::None},
    {"edtBy", 9843, HS::None}, {"cbxPreSuf", 9846, HS::None},
    {"cbxCond1", 9858, HS::None}, {"edtCond1_count", 9870, HS::None},
    {"edtCond1_ix", 9990, HS::None}, {"udCond1_count", 9950, HS::None},
    {"udCond1_ix", 9999, HS::None}, {"cbxFrom", 10120, HS::None},
    {"cbxTo", 10130, HS::None}, {"cbxCharset", 10630, HS::FirstItem},
    {"atDirMode", 10610, HS::ActionCaption}, {"btnDirHistBack", 10665, HS::OwnText},
    {"btnDirBack", 10795, HS::OwnText}, {"btnDirUp", 10803, HS::OwnText},
    {"atCopyTo", 10835, HS::ActionCaption}, {"atMoveTo", 18840, HS::ActionCaption},
    {"btnDirFF", 10800, HS::OwnText}, {"btnDirHistFF", 10670, HS::OwnText},
};

// Pairs each item text of the character set combo with a number carried beside it. The 18 rows
// follow the order of the character set group in kStrings, starting with 10625, the bracketed
// first item, and every id here has an innate text.
constexpr CharsetRow kCharsets[] = {
    {10625, 1}, {10675, 0}, {10680, 178}, {10685, 186}, {10690, 238}, {10695, 161},
    {10700, 129}, {10705, 177}, {10710, 128}, {10715, 77}, {10720, 204}, {10725, 134},
    {10730, 2}, {10735, 255}, {10740, 136}, {10745, 222}, {10750, 162}, {10755, 163},
};

// Notes the template gives above an id.
struct TemplateNote {
    // Id of the kStrings row the note is written above. LanguageTemplate writes a note only when
    // such a row exists, and each of the five ids here has one.
    int id;
    // Note text, decoded as UTF-8 and written after "# ". None holds a line break, so each stays a
    // single comment line; the note for 4662 holds a literal backslash before n.
    const char* note;
};
// Five notes for ids whose translation needs guidance beyond the text itself: the translator's
// name, the program's name, a font covering the language, the language's own name and the
// line-break form of list texts.
constexpr TemplateNote kNotes[] = {
    {2630, "Your name (and, if you like, how to reach you): the credits list it."},
    {2635, "The program's name as it is written in your language."},
    {2680, "A font that has every character of your language (fc-list shows the installed ones)."},
    {2865, "The name of your language in your language: the Language menu shows it."},
    {4662, "Lists: one item per line, written with \\n between them."},
};

// Copies a UTF-16 view into a QString using its explicit length, so the view needs no terminating
// zero.
QString ToQ(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Builds the id-sorted copy on the first call only. The lambda initializes a function-local
// static, which C++ runs once even when threads reach it together. The span points into that
// vector, which is never changed afterwards, so it stays valid for the rest of the program.
// kStrings itself keeps its grouped order.
std::span<const InnateString> InnateStrings()
{
    static const std::vector<InnateString> sorted = [] {
        std::vector<InnateString> all(std::begin(kStrings), std::end(kStrings));
        // stable_sort keeps table order among rows with equal ids. Should two rows share an id,
        // the one earlier in kStrings sorts first and is the one InnateText finds.
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return all;
    }();
    return sorted;
}

// Gives the innate English text of an id, or an empty QString for an id with no row. For example,
// InnateText(2590) gives "bytes" and InnateText(1) gives an empty string.
QString InnateText(int id)
{
    const auto strings = InnateStrings();
    // lower_bound relies on the ascending order InnateStrings provides. It yields the first row
    // whose id is not below the one asked for, so the equality check tells a hit from the next
    // higher id.
    const auto found = std::lower_bound(strings.begin(), strings.end(), id,
                                        [](const InnateString& s, int value) { return s.id < value; });
    // An empty result is the only sign of an unknown id, because no innate text in kStrings is
    // empty.
    return found != strings.end() && found->id == id ? ToQ(found->text) : QString();
}

// Writes the template translators start from: a fixed comment header, then one ID=TEXT line for
// each innate text in ascending id order. A note from kNotes, where there is one, goes as a
// comment line just above its id. Every line is either a '#' comment or an id line, so
// LanguageFile::Parse skips the header and notes. Because UnescapeLanguageText undoes
// EscapeLanguageText, Parse reads each id back with its innate text.
QString LanguageTemplate()
{
    QString out = QStringLiteral(
        "# Tavrenix language file template.\n"
        "# Copy this file to <language>.lng (for example swedish.lng), translate the text after\n"
        "# each '=', and put the file next to the program. Keep the ids; a line you leave out\n"
        "# shows the English text. Write UTF-8. \\n is a line break, \\t a tab, \\\\ a backslash;\n"
        "# keep every %s and %d of a text. A text of a single | keeps the English hint.\n"
        "# Lines starting with # are comments.\n");
    // Walks InnateStrings rather than kStrings, so the lines come out in id order: 2210 "&Yes" is
    // written before 2215 "&OK", though the table lists them far apart.
    for (const InnateString& s : InnateStrings()) {
        // Each string scans all five notes, and a note is written only when its id matches. So
        // 2630 gets its "# Your name ..." line just before "2630=Your name".
        for (const TemplateNote& n : kNotes)
            if (n.id == s.id) out += QStringLiteral("# ") + QString::fromUtf8(n.note) + QLatin1Char('\n');
        // Escaping keeps each text on its own line. For example, 4662's two line breaks become
        // backslash-n escapes, giving "4662=Name Only\nName & Extension\nExtension Only" with
        // literal backslashes. Likewise the \r\n pairs of 10535 become escapes, and a backslash in
        // a text is doubled.
        out += QString::number(s.id) + QLatin1Char('=') + EscapeLanguageText(ToQ(s.text)) + QLatin1Char('\n');
    }
    return out;
}

// These three accessors hand out spans over the constexpr tables themselves. The tables have
// static storage, so the spans stay valid, and their rows keep the order written here rather than
// being sorted by id.
std::span<const TagRow> MainWindowTags() { return kTags; }
std::span<const HintRow> HintRows() { return kHints; }
std::span<const CharsetRow> CharsetRows() { return kCharsets; }

} // namespace tvx
