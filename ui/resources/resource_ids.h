#pragma once
// Ids of Quorvel's resources, dialogs, controls and system-menu command.

constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDS_ABOUTBOX = 101;
constexpr unsigned IDD_MAIN_DIALOG = 102;
constexpr unsigned IDD_REPEAT_PROGRESS = 103;
constexpr unsigned IDD_PICTURE_CHOOSER = 104;
constexpr unsigned IDR_MAINFRAME = 128;

constexpr int IDC_COMMAND_LIST = 1000;
constexpr int IDC_OPEN = 1001;
constexpr int IDC_REPEAT = 1002;
constexpr int IDC_HEX_CODE = 1003;
constexpr int IDC_X_OFFSET = 1004;
constexpr int IDC_Y_OFFSET = 1005;
constexpr int IDC_MIN_X = 1006;
constexpr int IDC_MAX_X = 1007;
constexpr int IDC_MIN_Y = 1008;
constexpr int IDC_MAX_Y = 1009;
constexpr int IDC_INFORMATION = 1010;
constexpr int IDC_X_OFFSET_LABEL = 1011;
constexpr int IDC_Y_OFFSET_LABEL = 1012;
constexpr int IDC_MIN_X_LABEL = 1013;
constexpr int IDC_MAX_X_LABEL = 1014;
constexpr int IDC_MIN_Y_LABEL = 1015;
constexpr int IDC_MAX_Y_LABEL = 1016;
constexpr int IDC_MAX_REPETITIONS_LABEL = 1018;
constexpr int IDC_MAX_REPETITIONS = 1019;
constexpr int IDC_PROGRESS_TEXT = 1020;
constexpr int IDC_PICTURE_LIST = 1021;
constexpr int IDC_PICTURE_THUMBNAIL = 1022;
constexpr int IDC_PICTURE_NOTE = 1023;

// A system-menu command: a multiple of 16 below 0xF000.
constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Commands of the picture window's menus and of the F2 key in either window.
constexpr int ID_FILE_EXPORT_IMAGE = 0x8001;
constexpr int ID_FILE_CLOSE_PICTURE = 0x8002;
// Posted by the main dialog to itself: open what the command line named.
constexpr int ID_FILE_OPEN_AT_START = 0x8003;
constexpr int ID_EDIT_UNDO = 0x8010;
constexpr int ID_EDIT_REDO = 0x8011;
constexpr int ID_EDIT_DELETE = 0x8012;
constexpr int ID_EDIT_MOVE = 0x8013;
constexpr int ID_EDIT_MIRROR_HORIZONTALLY = 0x8014;
constexpr int ID_EDIT_MIRROR_VERTICALLY = 0x8015;
constexpr int ID_EDIT_COPY = 0x8016;
constexpr int ID_EDIT_PASTE = 0x8017;
constexpr int ID_VIEW_VISUAL = 0x8020;
constexpr int ID_VIEW_PRIORITY = 0x8021;
constexpr int ID_VIEW_BOTH = 0x8022;
constexpr int ID_VIEW_ZOOM_IN = 0x8023;
constexpr int ID_VIEW_ZOOM_OUT = 0x8024;
constexpr int ID_VIEW_ZOOM_1 = 0x8025;  // ID_VIEW_ZOOM_1 + n - 1 for zoom n, up to 4
constexpr int ID_VIEW_DRAW_UP_TO_SELECTED = 0x8029;
constexpr int ID_VIEW_PICTURE_WINDOW = 0x802A;
// Keys the picture window passes on to the main dialog's list and fields.
constexpr int ID_SELECT_PREVIOUS_LINE = 0x8030;
constexpr int ID_SELECT_NEXT_LINE = 0x8031;
constexpr int ID_NEXT_PANE = 0x8032;
constexpr int ID_PREV_PANE = 0x8033;
