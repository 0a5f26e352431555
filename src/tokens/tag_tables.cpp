// SPDX-License-Identifier: GPL-3.0-or-later
#include "tokens/tag_tables.h"

#include <array>
#include <span>

namespace corvella::tokens {

namespace {

// Tags whose print on the calculator is not known (vectors, complex numbers,
// d°m's", 0b/0h literals, the newest system's functions) are Undecodable: the
// detokenizer stops there with an error rather than guess a text.
// Where the print is known only by analogy, these rows choose: the inverse
// trigonometric functions as the calculator's keys write them (cos B4 "(",
// its cos⁻¹), the element-wise operators without spaces (.* ./ .+ .- .^) as
// every other operator, ElseIf with the same trailing space as If ... Then.
// clang-format off
constexpr TagRow kPrimary[] = {
    {0x00, Kind::Name, 0, ""},  // VAR_NAME_TAG
    {0x01, Kind::Letter, 0, "q"},  // _VAR_Q_TAG
    {0x02, Kind::Letter, 0, "r"},  // VAR_R_TAG
    {0x03, Kind::Letter, 0, "s"},  // VAR_S_TAG
    {0x04, Kind::Letter, 0, "t"},  // VAR_T_TAG
    {0x05, Kind::Letter, 0, "u"},  // VAR_U_TAG
    {0x06, Kind::Letter, 0, "v"},  // VAR_V_TAG
    {0x07, Kind::Letter, 0, "w"},  // VAR_W_TAG
    {0x08, Kind::Letter, 0, "x"},  // VAR_X_TAG
    {0x09, Kind::Letter, 0, "y"},  // VAR_Y_TAG
    {0x0A, Kind::Letter, 0, "z"},  // VAR_Z_TAG
    {0x0B, Kind::Letter, 0, "a"},  // VAR_A_TAG
    {0x0C, Kind::Letter, 0, "b"},  // VAR_B_TAG
    {0x0D, Kind::Letter, 0, "c"},  // VAR_C_TAG
    {0x0E, Kind::Letter, 0, "d"},  // VAR_D_TAG
    {0x0F, Kind::Letter, 0, "e"},  // VAR_E_TAG
    {0x10, Kind::Letter, 0, "f"},  // VAR_F_TAG
    {0x11, Kind::Letter, 0, "g"},  // VAR_G_TAG
    {0x12, Kind::Letter, 0, "h"},  // VAR_H_TAG
    {0x13, Kind::Letter, 0, "i"},  // VAR_I_TAG
    {0x14, Kind::Letter, 0, "j"},  // VAR_J_TAG
    {0x15, Kind::Letter, 0, "k"},  // VAR_K_TAG
    {0x16, Kind::Letter, 0, "l"},  // VAR_L_TAG
    {0x17, Kind::Letter, 0, "m"},  // VAR_M_TAG
    {0x18, Kind::Letter, 0, "n"},  // VAR_N_TAG
    {0x19, Kind::Letter, 0, "o"},  // VAR_O_TAG
    {0x1A, Kind::Letter, 0, "p"},  // VAR_P_TAG
    {0x1B, Kind::Letter, 0, "q"},  // VAR_Q_TAG
    {0x1C, Kind::System, 0, ""},  // EXT_SYSTEM_TAG
    {0x1D, Kind::Arbitrary, 0, "@"},  // ARB_REAL_TAG
    {0x1E, Kind::Arbitrary, 0, "@n"},  // ARB_INT_TAG
    {0x1F, Kind::Integer, kAtom, ""},  // POSINT_TAG
    {0x20, Kind::Integer, kNegation, "\xAD"},  // NEGINT_TAG
    {0x21, Kind::Fraction, kMul, ""},  // POSFRAC_TAG
    {0x22, Kind::Fraction, kMul, "\xAD"},  // NEGFRAC_TAG
    {0x23, Kind::Float, 0, ""},  // FLOAT_TAG
    {0x24, Kind::Constant, 0, "\x8C"},  // PI_TAG
    {0x25, Kind::Constant, 0, "\x96"},  // EXP_TAG
    {0x26, Kind::Constant, 0, "\x97"},  // IM_TAG
    {0x27, Kind::Constant, 0, "\xAD" "\xBE"},  // NEGINFINITY_TAG
    {0x28, Kind::Constant, 0, "\xBE"},  // INFINITY_TAG
    {0x29, Kind::Constant, 0, "\xB1" "\xBE"},  // PN_INFINITY_TAG
    {0x2A, Kind::Constant, 0, "undef"},  // UNDEF_TAG
    {0x2B, Kind::Constant, 0, "false"},  // FALSE_TAG
    {0x2C, Kind::Constant, 0, "true"},  // TRUE_TAG
    {0x2D, Kind::String, 0, ""},  // STR_TAG
    {0x2E, Kind::Constant, 0, ""},  // NOTHING_TAG
    {0x2F, Kind::Call, 1, "acosh"},  // ACOSH_TAG
    {0x30, Kind::Call, 1, "asinh"},  // ASINH_TAG
    {0x31, Kind::Call, 1, "atanh"},  // ATANH_TAG
    {0x32, Kind::Call, 1, "asech"},  // ASECH_TAG
    {0x33, Kind::Call, 1, "acsch"},  // ACSCH_TAG
    {0x34, Kind::Call, 1, "acoth"},  // ACOTH_TAG
    {0x35, Kind::Call, 1, "cosh"},  // COSH_TAG
    {0x36, Kind::Call, 1, "sinh"},  // SINH_TAG
    {0x37, Kind::Call, 1, "tanh"},  // TANH_TAG
    {0x38, Kind::Call, 1, "sech"},  // SECH_TAG
    {0x39, Kind::Call, 1, "csch"},  // CSCH_TAG
    {0x3A, Kind::Call, 1, "coth"},  // COTH_TAG
    {0x3B, Kind::Call, 1, "cos" "\xB4"},  // ACOS_TAG
    {0x3C, Kind::Call, 1, "sin" "\xB4"},  // ASIN_TAG
    {0x3D, Kind::Call, 1, "tan" "\xB4"},  // ATAN_TAG
    {0x3E, Kind::Call, 1, "sec" "\xB4"},  // ASEC_TAG
    {0x3F, Kind::Call, 1, "csc" "\xB4"},  // ACSC_TAG
    {0x40, Kind::Call, 1, "cot" "\xB4"},  // ACOT_TAG
    {0x41, Kind::Undecodable, 0, ""},  // RACOS_TAG
    {0x42, Kind::Undecodable, 0, ""},  // RASIN_TAG
    {0x43, Kind::Undecodable, 0, ""},  // RATAN_TAG
    {0x44, Kind::Call, 1, "cos"},  // COS_TAG
    {0x45, Kind::Call, 1, "sin"},  // SIN_TAG
    {0x46, Kind::Call, 1, "tan"},  // TAN_TAG
    {0x47, Kind::Call, 1, "sec"},  // SEC_TAG
    {0x48, Kind::Call, 1, "csc"},  // CSC_TAG
    {0x49, Kind::Call, 1, "cot"},  // COT_TAG
    {0x4A, Kind::Undecodable, 0, ""},  // ITAN_TAG
    {0x4B, Kind::Call, 1, "abs"},  // ABS_TAG
    {0x4C, Kind::Call, 1, "angle"},  // ANGLE_TAG
    {0x4D, Kind::Call, 1, "ceiling"},  // CEILING_TAG
    {0x4E, Kind::Call, 1, "floor"},  // FLOOR_TAG
    {0x4F, Kind::Call, 1, "int"},  // INT_TAG
    {0x50, Kind::Call, 1, "sign"},  // SIGN_TAG
    {0x51, Kind::Call, 1, "\xA8"},  // SQRT_TAG
    {0x52, Kind::Call, 1, "\x96" "^"},  // EXPF_TAG
    {0x53, Kind::Call, 1, "ln"},  // LN_TAG
    {0x54, Kind::Call, 1, "log"},  // LOG_TAG
    {0x55, Kind::Call, 1, "fPart"},  // FPART_TAG
    {0x56, Kind::Call, 1, "iPart"},  // IPART_TAG
    {0x57, Kind::Call, 1, "conj"},  // CONJ_TAG
    {0x58, Kind::Call, 1, "imag"},  // IMAG_TAG
    {0x59, Kind::Call, 1, "real"},  // REAL_TAG
    {0x5A, Kind::Call, 1, "approx"},  // APPROX_TAG
    {0x5B, Kind::Call, 1, "tExpand"},  // TEXPAND_TAG
    {0x5C, Kind::Call, 1, "tCollect"},  // TCOLLECT_TAG
    {0x5D, Kind::Call, 1, "getDenom"},  // GETDENOM_TAG
    {0x5E, Kind::Call, 1, "getNum"},  // GETNUM_TAG
    {0x5F, Kind::Undecodable, 0, ""},  // ERROR_TAG
    {0x60, Kind::Call, 1, "cumSum"},  // CUMSUM_TAG
    {0x61, Kind::Call, 1, "det"},  // DET_TAG
    {0x62, Kind::Call, 1, "colNorm"},  // COLNORM_TAG
    {0x63, Kind::Call, 1, "rowNorm"},  // ROWNORM_TAG
    {0x64, Kind::Call, 1, "norm"},  // NORM_TAG
    {0x65, Kind::Call, 1, "mean"},  // MEAN_TAG
    {0x66, Kind::Call, 1, "median"},  // MEDIAN_TAG
    {0x67, Kind::Call, 1, "product"},  // PRODUCT_TAG
    {0x68, Kind::Call, 1, "stdDev"},  // STDDEV_TAG
    {0x69, Kind::Call, 1, "sum"},  // SUM_TAG
    {0x6A, Kind::Call, 1, "variance"},  // VARIANCE_TAG
    {0x6B, Kind::Call, 1, "unitV"},  // UNITV_TAG
    {0x6C, Kind::Call, 1, "dim"},  // DIM_TAG
    {0x6D, Kind::Call, 1, "mat" "\x12" "list"},  // MAT2LIST_TAG
    {0x6E, Kind::Call, 1, "newList"},  // NEWLIST_TAG
    {0x6F, Kind::Call, 1, "rref"},  // RREF_TAG
    {0x70, Kind::Call, 1, "ref"},  // REF_TAG
    {0x71, Kind::Call, 1, "identity"},  // IDENTITY_TAG
    {0x72, Kind::Call, 1, "diag"},  // DIAG_TAG
    {0x73, Kind::Call, 1, "colDim"},  // COLDIM_TAG
    {0x74, Kind::Call, 1, "rowDim"},  // ROWDIM_TAG
    {0x75, Kind::Postfix, 0, "\x99"},  // TRANSPOSE_TAG
    {0x76, Kind::Postfix, 0, "!"},  // FACTORIAL_TAG
    {0x77, Kind::Postfix, 0, "%"},  // PERCENT_TAG
    {0x78, Kind::Postfix, 0, "\x98"},  // RADIANS_TAG
    {0x79, Kind::Prefix, kNot, "not "},  // NOT_TAG
    {0x7A, Kind::Prefix, kNegation, "\xAD"},  // MINUS_TAG
    {0x7B, Kind::Undecodable, 0, ""},  // VEC_POLAR_TAG
    {0x7C, Kind::Undecodable, 0, ""},  // VEC_CYLIND_TAG
    {0x7D, Kind::Undecodable, 0, ""},  // VEC_SPHERE_TAG
    {0x7E, Kind::Undecodable, 0, ""},  // START_TAG
    {0x7F, Kind::Undecodable, 0, ""},  // ISTORE_TAG
    {0x80, Kind::InfixRightTop, kStore, "\x16"},  // STORE_TAG
    {0x81, Kind::InfixLeftTop, kWith, "|"},  // WITH_TAG
    {0x82, Kind::InfixLeftTop, kOr, " xor "},  // XOR_TAG
    {0x83, Kind::InfixLeftTop, kOr, " or "},  // OR_TAG
    {0x84, Kind::InfixLeftTop, kAnd, " and "},  // AND_TAG
    {0x85, Kind::InfixLeftTop, kRelation, "<"},  // LT_TAG
    {0x86, Kind::InfixLeftTop, kRelation, "\x9C"},  // LE_TAG
    {0x87, Kind::InfixLeftTop, kRelation, "="},  // EQ_TAG
    {0x88, Kind::InfixLeftTop, kRelation, "\x9E"},  // GE_TAG
    {0x89, Kind::InfixLeftTop, kRelation, ">"},  // GT_TAG
    {0x8A, Kind::InfixLeftTop, kRelation, "\x9D"},  // NE_TAG
    {0x8B, Kind::InfixRightTop, kAdd, "+"},  // ADD_TAG
    {0x8C, Kind::InfixRightTop, kAdd, ".+"},  // ADDELT_TAG
    {0x8D, Kind::InfixRightTop, kAdd, "-"},  // SUB_TAG
    {0x8E, Kind::InfixRightTop, kAdd, ".-"},  // SUBELT_TAG
    {0x8F, Kind::InfixRightTop, kMul, "*"},  // MUL_TAG
    {0x90, Kind::InfixRightTop, kMul, ".*"},  // MULELT_TAG
    {0x91, Kind::InfixRightTop, kMul, "/"},  // DIV_TAG
    {0x92, Kind::InfixRightTop, kMul, "./"},  // DIVELT_TAG
    {0x93, Kind::InfixLeftTop, kPower, "^"},  // POW_TAG
    {0x94, Kind::InfixLeftTop, kPower, ".^"},  // POWELT_TAG
    {0x95, Kind::Undecodable, 0, ""},  // SINCOS_TAG
    {0x96, Kind::Call, 2, "solve"},  // SOLVE_TAG
    {0x97, Kind::Call, 2, "cSolve"},  // CSOLVE_TAG
    {0x98, Kind::Call, 2, "nSolve"},  // NSOLVE_TAG
    {0x99, Kind::Call, 2, "zeros"},  // ZEROS_TAG
    {0x9A, Kind::Call, 2, "cZeros"},  // CZEROS_TAG
    {0x9B, Kind::Call, 2, "fMin"},  // FMIN_TAG
    {0x9C, Kind::Call, 2, "fMax"},  // FMAX_TAG
    {0x9D, Kind::Undecodable, 0, ""},  // COMPLEX_TAG
    {0x9E, Kind::Call, 2, "polyEval"},  // POLYEVAL_TAG
    {0x9F, Kind::Call, 2, "randPoly"},  // RANDPOLY_TAG
    {0xA0, Kind::Call, 2, "crossP"},  // CROSSP_TAG
    {0xA1, Kind::Call, 2, "dotP"},  // DOTP_TAG
    {0xA2, Kind::Call, 2, "gcd"},  // GCD_TAG
    {0xA3, Kind::Call, 2, "lcm"},  // LCM_TAG
    {0xA4, Kind::Call, 2, "mod"},  // MOD_TAG
    {0xA5, Kind::Call, 2, "intDiv"},  // INTDIV_TAG
    {0xA6, Kind::Call, 2, "remain"},  // REMAIN_TAG
    {0xA7, Kind::Call, 2, "nCr"},  // NCR_TAG
    {0xA8, Kind::Call, 2, "nPr"},  // NPR_TAG
    {0xA9, Kind::Call, 2, "P" "\x12" "Rx"},  // P2RX_TAG
    {0xAA, Kind::Call, 2, "P" "\x12" "Ry"},  // P2RY_TAG
    {0xAB, Kind::Call, 2, "R" "\x12" "P" "\x88"},  // P2PTHETA_TAG
    {0xAC, Kind::Call, 2, "R" "\x12" "Pr"},  // P2PR_TAG
    {0xAD, Kind::Call, 2, "augment"},  // AUGMENT_TAG
    {0xAE, Kind::Call, 2, "newMat"},  // NEWMAT_TAG
    {0xAF, Kind::Call, 2, "randMat"},  // RANDMAT_TAG
    {0xB0, Kind::Call, 2, "simult"},  // SIMULT_TAG
    {0xB1, Kind::CallList, 0, "part"},  // PART_TAG
    {0xB2, Kind::Call, 2, "exp" "\x12" "list"},  // EXP2LIST_TAG
    {0xB3, Kind::Call, 2, "randNorm"},  // RANDNORM_TAG
    {0xB4, Kind::CallList, 0, "mRow"},  // MROW_TAG
    {0xB5, Kind::CallList, 0, "rowAdd"},  // ROWADD_TAG
    {0xB6, Kind::CallList, 0, "rowSwap"},  // ROWSWAP_TAG
    {0xB7, Kind::CallList, 0, "arcLen"},  // ARCLEN_TAG
    {0xB8, Kind::CallList, 0, "nInt"},  // NINT_TAG
    {0xB9, Kind::CallList, 0, "\x8B"},  // PI_PRODUCT_TAG
    {0xBA, Kind::CallList, 0, "\x8E"},  // SIGMA_SUM_TAG
    {0xBB, Kind::CallList, 0, "mRowAdd"},  // MROWADD_TAG
    {0xBC, Kind::CallList, 0, "ans"},  // ANS_TAG
    {0xBD, Kind::CallList, 0, "entry"},  // ENTRY_TAG
    {0xBE, Kind::CallList, 0, "exact"},  // EXACT_TAG
    {0xBF, Kind::Call, 2, "log"},  // LOGB_TAG
    {0xC0, Kind::CallList, 0, "comDenom"},  // COMDENOM_TAG
    {0xC1, Kind::CallList, 0, "expand"},  // EXPAND_TAG
    {0xC2, Kind::CallList, 0, "factor"},  // FACTOR_TAG
    {0xC3, Kind::CallList, 0, "cFactor"},  // CFACTOR_TAG
    {0xC4, Kind::CallList, 0, "\xBD"},  // INTEGRATE_TAG
    {0xC5, Kind::CallList, 0, "\xBC"},  // DIFFERENTIATE_TAG
    {0xC6, Kind::CallList, 0, "avgRC"},  // AVGRC_TAG
    {0xC7, Kind::CallList, 0, "nDeriv"},  // NDERIV_TAG
    {0xC8, Kind::CallList, 0, "taylor"},  // TAYLOR_TAG
    {0xC9, Kind::CallList, 0, "limit"},  // LIMIT_TAG
    {0xCA, Kind::CallList, 0, "propFrac"},  // PROPFRAC_TAG
    {0xCB, Kind::CallList, 0, "when"},  // WHEN_TAG
    {0xCC, Kind::CallList, 0, "round"},  // ROUND_TAG
    {0xCD, Kind::Undecodable, 0, ""},  // DMS_TAG
    {0xCE, Kind::CallList, 0, "left"},  // LEFT_TAG
    {0xCF, Kind::CallList, 0, "right"},  // RIGHT_TAG
    {0xD0, Kind::CallList, 0, "mid"},  // MID_TAG
    {0xD1, Kind::CallList, 0, "shift"},  // SHIFT_TAG
    {0xD2, Kind::CallList, 0, "seq"},  // SEQ_TAG
    {0xD3, Kind::CallList, 0, "list" "\x12" "mat"},  // LIST2MAT_TAG
    {0xD4, Kind::CallList, 0, "subMat"},  // SUBMAT_TAG
    {0xD5, Kind::Subscript, 0, ""},  // SUBSCRIPT_TAG
    {0xD6, Kind::CallList, 0, "rand"},  // RAND_TAG
    {0xD7, Kind::CallList, 0, "min"},  // MIN_TAG
    {0xD8, Kind::CallList, 0, "max"},  // MAX_TAG
    {0xD9, Kind::List, 0, ""},  // LIST_TAG
    {0xDA, Kind::UserFunction, 0, ""},  // USERFUNC_TAG
    {0xDB, Kind::Undecodable, 0, ""},  // MATRIX_TAG
    {0xDC, Kind::Structure, 0, ""},  // FUNC_TAG
    {0xDD, Kind::Undecodable, 0, ""},  // DATA_TAG
    {0xDE, Kind::Undecodable, 0, ""},  // GDB_TAG
    {0xDF, Kind::Undecodable, 0, ""},  // PIC_TAG
    {0xE0, Kind::Undecodable, 0, ""},  // TEXT_TAG
    {0xE1, Kind::Undecodable, 0, ""},  // FIG_TAG
    {0xE2, Kind::Undecodable, 0, ""},  // MAC_TAG
    {0xE3, Kind::Secondary, 0, ""},  // EXT_TAG
    {0xE4, Kind::Instruction, 0, ""},  // EXT_INSTR_TAG
    {0xE5, Kind::Structure, 0, ""},  // END_TAG
    {0xE6, Kind::Structure, 0, ""},  // COMMENT_TAG
    {0xE7, Kind::Structure, 0, ""},  // NEXTEXPR_TAG
    {0xE8, Kind::Structure, 0, ""},  // NEWLINE_TAG
    {0xE9, Kind::Structure, 0, ""},  // ENDSTACK_TAG
    {0xEA, Kind::Prefix, kNegation, "\xB1"},  // PN1_TAG
    {0xEB, Kind::InfixRightTop, kAdd, "\xB1"},  // PN2_TAG
    {0xEC, Kind::Undecodable, 0, ""},  // ERROR_MSG_TAG
    {0xED, Kind::Call, 1, "eigVc"},  // EIGVC_TAG
    {0xEE, Kind::Call, 1, "eigVl"},  // EIGVL_TAG
    {0xEF, Kind::Postfix, 0, "'"},  // DASH_TAG
    {0xF0, Kind::LocalName, 0, ""},  // LOCALVAR_TAG
    {0xF1, Kind::CallList, 0, "deSolve"},  // DESOLVE_TAG
    {0xF2, Kind::Undecodable, 0, ""},  // FDASH_TAG
    {0xF3, Kind::Undecodable, 0, ""},  // ASM_TAG
    {0xF4, Kind::Call, 1, "isPrime"},  // ISPRIME_TAG
    {0xF8, Kind::Undecodable, 0, ""},  // OTH_TAG
    {0xF9, Kind::CallList, 0, "rotate"},  // ROTATE_TAG
};

constexpr TagRow kSecondary[] = {
    {0x01, Kind::Indirection, 0, "#"},  // INDIR_TAG
    {0x02, Kind::CallList, 0, "getKey"},  // GETKEY_TAG
    {0x03, Kind::CallList, 0, "getFold"},  // GETFOLD_TAG
    {0x04, Kind::CallList, 0, "switch"},  // SWITCH_TAG
    {0x05, Kind::InfixRightTop, kStore, "\x12"},  // UNITCONV_TAG
    {0x06, Kind::Call, 1, "ord"},  // ORD_TAG
    {0x07, Kind::Call, 1, "expr"},  // EXPR_TAG
    {0x08, Kind::Call, 1, "char"},  // CHAR_TAG
    {0x09, Kind::Call, 1, "string"},  // STRING_TAG
    {0x0A, Kind::Call, 1, "getType"},  // GETTYPE_TAG
    {0x0B, Kind::Call, 1, "getMode"},  // GETMODE_TAG
    {0x0C, Kind::Call, 1, "setFold"},  // SETFOLD_TAG
    {0x0D, Kind::Call, 2, "ptTest"},  // PTTEST_TAG
    {0x0E, Kind::Call, 2, "pxlTest"},  // PXLTEST_TAG
    {0x0F, Kind::Call, 2, "setGraph"},  // SETGRAPH_TAG
    {0x10, Kind::Call, 2, "setTable"},  // SETTABLE_TAG
    {0x11, Kind::CallList, 0, "setMode"},  // SETMODE_TAG
    {0x12, Kind::CallList, 0, "format"},  // FORMAT_TAG
    {0x13, Kind::CallList, 0, "inString"},  // INSTRING_TAG
    {0x14, Kind::InfixRightTop, kConcat, "&"},  // APPEND_TAG
    {0x15, Kind::Postfix, 0, "\x12" "DD"},  // DD_TAG
    {0x16, Kind::Postfix, 0, "\x12" "DMS"},  // EXPR2DMS_TAG
    {0x17, Kind::Postfix, 0, "\x12" "Rect"},  // VEC2RECT_TAG
    {0x18, Kind::Postfix, 0, "\x12" "Polar"},  // VEC2POLAR_TAG
    {0x19, Kind::Postfix, 0, "\x12" "Cylind"},  // VEC2CYLIND_TAG
    {0x1A, Kind::Postfix, 0, "\x12" "Sphere"},  // VEC2SPHERE_TAG
    {0x1B, Kind::Undecodable, 0, ""},  // PARENTH_START_TAG
    {0x1C, Kind::Undecodable, 0, ""},  // PARENTH_END_TAG
    {0x1D, Kind::Undecodable, 0, ""},  // MAT_START_TAG
    {0x1E, Kind::Undecodable, 0, ""},  // MAT_END_TAG
    {0x1F, Kind::Undecodable, 0, ""},  // LIST_START_TAG
    {0x20, Kind::Undecodable, 0, ""},  // LIST_END_TAG
    {0x21, Kind::Undecodable, 0, ""},  // COMMA_TAG
    {0x22, Kind::Undecodable, 0, ""},  // SEMICOLON_TAG
    {0x23, Kind::Undecodable, 0, ""},  // COMPLEX_ANGLE_TAG
    {0x24, Kind::Undecodable, 0, ""},  // SINGLE_QUOTE_TAG
    {0x25, Kind::Undecodable, 0, ""},  // QUOTE_TAG
    {0x26, Kind::Undecodable, 0, ""},  // POLCPLX_TAG
    {0x27, Kind::Call, 2, "tmpCnv"},  // TMPCNV_TAG
    {0x28, Kind::Call, 2, "\x84" "tmpCnv"},  // DELTA_TMPCNV_TAG
    {0x29, Kind::CallList, 0, "getUnits"},  // GETUNITS_TAG
    {0x2A, Kind::Call, 1, "setUnits"},  // SETUNITS_TAG
    {0x2B, Kind::Undecodable, 0, ""},  // BIN_TAG
    {0x2C, Kind::Undecodable, 0, ""},  // HEX_TAG
    {0x2D, Kind::Postfix, 0, "\x12" "Bin"},  // INT2BIN_TAG
    {0x2E, Kind::Postfix, 0, "\x12" "Dec"},  // INT2DEC_TAG
    {0x2F, Kind::Postfix, 0, "\x12" "Hex"},  // INT2HEX_TAG
    {0x30, Kind::Call, 2, "det"},  // DET_TOL_TAG
    {0x31, Kind::Call, 2, "ref"},  // REF_TOL_TAG
    {0x32, Kind::Call, 2, "rref"},  // RREF_TOL_TAG
    {0x33, Kind::Call, 3, "simult"},  // SIMULT_TOL_TAG
    {0x34, Kind::CallList, 0, "getConfg"},  // GETCONFG_TAG
    {0x35, Kind::Undecodable, 0, ""},  // V_AUGMENT_TAG
    {0x36, Kind::Call, 2, "mean"},  // MEAN_TWOARG_TAG
    {0x37, Kind::CallList, 0, "product"},  // PRODUCT_TWOARG_TAG
    {0x38, Kind::Call, 2, "stdDev"},  // STDDEV_TWOARG_TAG
    {0x39, Kind::CallList, 0, "sum"},  // SUM_TWOARG_TAG
    {0x3A, Kind::Call, 2, "variance"},  // VARIANCE_TWOARG_TAG
    {0x3B, Kind::Call, 1, "\x84" "list"},  // DELTA_LIST_TAG
    {0x46, Kind::CallList, 0, "isClkOn"},  // ISCLKON_TAG
    {0x47, Kind::CallList, 0, "getDate"},  // GETDATE_TAG
    {0x48, Kind::CallList, 0, "getTime"},  // GETTIME_TAG
    {0x49, Kind::CallList, 0, "getTmZn"},  // GETTMZN_TAG
    {0x4A, Kind::CallList, 0, "setDate"},  // SETDATE_TAG
    {0x4B, Kind::CallList, 0, "setTime"},  // SETTIME_TAG
    {0x4C, Kind::Call, 1, "setTmZn"},  // SETTMZN_TAG
    {0x4D, Kind::CallList, 0, "dayOfWk"},  // DAYOFWK_TAG
    {0x4E, Kind::CallList, 0, "startTmr"},  // STARTTMR_TAG
    {0x4F, Kind::Call, 1, "checkTmr"},  // CHECKTMR_TAG
    {0x50, Kind::Call, 1, "timeCnv"},  // TIMECNV_TAG
    {0x51, Kind::CallList, 0, "getDtFmt"},  // GETDTFMT_TAG
    {0x52, Kind::CallList, 0, "getTmFmt"},  // GETTMFMT_TAG
    {0x53, Kind::CallList, 0, "getDtStr"},  // GETDTSTR_TAG
    {0x54, Kind::CallList, 0, "getTmStr"},  // GETTMSTR_TAG
    {0x55, Kind::CallList, 0, "setDtFmt"},  // SETDTFMT_TAG
    {0x56, Kind::CallList, 0, "setTmFmt"},  // SETTMFMT_TAG
    {0x57, Kind::Undecodable, 0, ""},  // ROOT_TAG
    {0x58, Kind::Undecodable, 0, ""},  // EXPRIO_TAG
    {0x59, Kind::Undecodable, 0, ""},  // IMPDIF_TAG
    {0x5A, Kind::Undecodable, 0, ""},  // STDEVPOP_TAG
    {0x5B, Kind::Call, 1, "isVar"},  // ISVAR_TAG
    {0x5C, Kind::Call, 1, "isLocked"},  // ISLOCKED_TAG
    {0x5D, Kind::Call, 1, "isArchiv"},  // ISARCHIV_TAG
    {0x5E, Kind::Undecodable, 0, ""},  // GRAD_TAG
    {0x5F, Kind::Undecodable, 0, ""},  // TO_GRAD_TAG
    {0x60, Kind::Undecodable, 0, ""},  // TO_RAD_TAG
    {0x61, Kind::Undecodable, 0, ""},  // TO_LN_TAG
    {0x62, Kind::Undecodable, 0, ""},  // TO_LOGBASE_TAG
};

constexpr InstructionRow kInstructions[] = {
    {0x01, Statement::None, 0, "ClrDraw"},  // CLRDRAW_ITAG
    {0x02, Statement::None, 0, "ClrGraph"},  // CLRGRAPH_ITAG
    {0x03, Statement::None, 0, "ClrHome"},  // CLRHOME_ITAG
    {0x04, Statement::None, 0, "ClrIO"},  // CLRIO_ITAG
    {0x05, Statement::None, 0, "ClrTable"},  // CLRTABLE_ITAG
    {0x06, Statement::None, 0, "Custom"},  // CUSTOM_ITAG
    {0x07, Statement::Jump, 0, "Cycle"},  // CYCLE_ITAG
    {0x08, Statement::None, 0, "Dialog"},  // DIALOG_ITAG
    {0x09, Statement::None, 0, "DispG"},  // DISPG_ITAG
    {0x0A, Statement::None, 0, "DispTbl"},  // DISPTBL_ITAG
    {0x0B, Statement::None, 0, "Else"},  // ELSE_ITAG
    {0x0C, Statement::None, 0, "EndCustm"},  // ENDCUSTM_ITAG
    {0x0D, Statement::None, 0, "EndDlog"},  // ENDDLOG_ITAG
    {0x0E, Statement::Jump, 0, "EndFor"},  // ENDFOR_ITAG
    {0x0F, Statement::None, 0, "EndFunc"},  // ENDFUNC_ITAG
    {0x10, Statement::None, 0, "EndIf"},  // ENDIF_ITAG
    {0x11, Statement::Jump, 0, "EndLoop"},  // ENDLOOP_ITAG
    {0x12, Statement::None, 0, "EndPrgm"},  // ENDPRGM_ITAG
    {0x13, Statement::None, 0, "EndTBar"},  // ENDTBAR_ITAG
    {0x14, Statement::None, 0, "EndTry"},  // ENDTRY_ITAG
    {0x15, Statement::Jump, 0, "EndWhile"},  // ENDWHILE_ITAG
    {0x16, Statement::Jump, 0, "Exit"},  // EXIT_ITAG
    {0x17, Statement::Keyword, 0, "Func"},  // FUNC_ITAG
    {0x18, Statement::None, 0, "Loop"},  // LOOP_ITAG
    {0x19, Statement::Keyword, 0, "Prgm"},  // PRGM_ITAG
    {0x1A, Statement::None, 0, "ShowStat"},  // SHOWSTAT_ITAG
    {0x1B, Statement::None, 0, "Stop"},  // STOP_ITAG
    {0x1C, Statement::None, 0, "Then"},  // THEN_ITAG
    {0x1D, Statement::None, 0, "Toolbar"},  // TOOLBAR_ITAG
    {0x1E, Statement::None, 0, "Trace"},  // TRACE_ITAG
    {0x1F, Statement::None, 0, "Try"},  // TRY_ITAG
    {0x20, Statement::None, 0, "ZoomBox"},  // ZOOMBOX_ITAG
    {0x21, Statement::None, 0, "ZoomData"},  // ZOOMDATA_ITAG
    {0x22, Statement::None, 0, "ZoomDec"},  // ZOOMDEC_ITAG
    {0x23, Statement::None, 0, "ZoomFit"},  // ZOOMFIT_ITAG
    {0x24, Statement::None, 0, "ZoomIn"},  // ZOOMIN_ITAG
    {0x25, Statement::None, 0, "ZoomInt"},  // ZOOMINT_ITAG
    {0x26, Statement::None, 0, "ZoomOut"},  // ZOOMOUT_ITAG
    {0x27, Statement::None, 0, "ZoomPrev"},  // ZOOMPREV_ITAG
    {0x28, Statement::None, 0, "ZoomRcl"},  // ZOOMRCL_ITAG
    {0x29, Statement::None, 0, "ZoomSqr"},  // ZOOMSQR_ITAG
    {0x2A, Statement::None, 0, "ZoomStd"},  // ZOOMSTD_ITAG
    {0x2B, Statement::None, 0, "ZoomSto"},  // ZOOMSTO_ITAG
    {0x2C, Statement::None, 0, "ZoomTrig"},  // ZOOMTRIG_ITAG
    {0x2D, Statement::Fixed, 1, "DrawFunc"},  // DRAWFUNC_ITAG
    {0x2E, Statement::Fixed, 1, "DrawInv"},  // DRAWINV_ITAG
    {0x2F, Statement::Fixed, 1, "Goto"},  // GOTO_ITAG
    {0x30, Statement::Fixed, 1, "Lbl"},  // LBL_ITAG
    {0x31, Statement::Fixed, 1, "Get"},  // GET_ITAG
    {0x32, Statement::Fixed, 1, "Send"},  // SEND_ITAG
    {0x33, Statement::Fixed, 1, "GetCalc"},  // GETCALC_ITAG
    {0x34, Statement::Fixed, 1, "SendCalc"},  // SENDCALC_ITAG
    {0x35, Statement::Fixed, 1, "NewFold"},  // NEWFOLD_ITAG
    {0x36, Statement::Fixed, 1, "PrintObj"},  // PRINTOBJ_ITAG
    {0x37, Statement::Fixed, 1, "RclGDB"},  // RCLGDB_ITAG
    {0x38, Statement::Fixed, 1, "StoGDB"},  // STOGDB_ITAG
    {0x39, Statement::ElseIfThen, 1, "ElseIf"},  // ELSEIF_ITAG
    {0x3A, Statement::Fixed, 1, "If"},  // IF_ITAG
    {0x3B, Statement::IfThen, 1, "If"},  // IFTHEN_ITAG
    {0x3C, Statement::Fixed, 1, "RandSeed"},  // RANDSEED_ITAG
    {0x3D, Statement::Fixed, 1, "While"},  // WHILE_ITAG
    {0x3E, Statement::Fixed, 2, "LineTan"},  // LINETAN_ITAG
    {0x3F, Statement::Fixed, 2, "CopyVar"},  // COPYVAR_ITAG
    {0x40, Statement::Fixed, 2, "Rename"},  // RENAME_ITAG
    {0x41, Statement::Fixed, 2, "Style"},  // STYLE_ITAG
    {0x42, Statement::Fixed, 2, "Fill"},  // FILL_ITAG
    {0x43, Statement::Fixed, 2, "Request"},  // REQUEST_ITAG
    {0x44, Statement::Fixed, 2, "PopUp"},  // POPUP_ITAG
    {0x45, Statement::Fixed, 2, "PtChg"},  // PTCHG_ITAG
    {0x46, Statement::Fixed, 2, "PtOff"},  // PTOFF_ITAG
    {0x47, Statement::Fixed, 2, "PtOn"},  // PTON_ITAG
    {0x48, Statement::Fixed, 2, "PxlChg"},  // PXLCHG_ITAG
    {0x49, Statement::Fixed, 2, "PxlOff"},  // PXLOFF_ITAG
    {0x4A, Statement::Fixed, 2, "PxlOn"},  // PXLON_ITAG
    {0x4B, Statement::Fixed, 3, "MoveVar"},  // MOVEVAR_ITAG
    {0x4C, Statement::Fixed, 3, "DropDown"},  // DROPDOWN_ITAG
    {0x4D, Statement::Fixed, 3, "Output"},  // OUTPUT_ITAG
    {0x4E, Statement::Fixed, 3, "PtText"},  // PTTEXT_ITAG
    {0x4F, Statement::Fixed, 3, "PxlText"},  // PXLTEXT_ITAG
    {0x50, Statement::Fixed, 3, "DrawSlp"},  // DRAWSLP_ITAG
    {0x51, Statement::List, 0, "Pause"},  // PAUSE_ITAG
    {0x52, Statement::List, 0, "Return"},  // RETURN_ITAG
    {0x53, Statement::List, 0, "Input"},  // INPUT_ITAG
    {0x54, Statement::List, 0, "PlotsOff"},  // PLOTSOFF_ITAG
    {0x55, Statement::List, 0, "PlotsOn"},  // PLOTSON_ITAG
    {0x56, Statement::List, 0, "Title"},  // TITLE_ITAG
    {0x57, Statement::List, 0, "Item"},  // ITEM_ITAG
    {0x58, Statement::List, 0, "InputStr"},  // INPUTSTR_ITAG
    {0x59, Statement::List, 0, "LineHorz"},  // LINEHORZ_ITAG
    {0x5A, Statement::List, 0, "LineVert"},  // LINEVERT_ITAG
    {0x5B, Statement::List, 0, "PxlHorz"},  // PXLHORZ_ITAG
    {0x5C, Statement::List, 0, "PxlVert"},  // PXLVERT_ITAG
    {0x5D, Statement::List, 0, "AndPic"},  // ANDPIC_ITAG
    {0x5E, Statement::List, 0, "RclPic"},  // RCLPIC_ITAG
    {0x5F, Statement::List, 0, "RplcPic"},  // RPLCPIC_ITAG
    {0x60, Statement::List, 0, "XorPic"},  // XORPIC_ITAG
    {0x61, Statement::List, 0, "DrawPol"},  // DRAWPOL_ITAG
    {0x62, Statement::List, 0, "Text"},  // TEXT_ITAG
    {0x63, Statement::List, 0, "OneVar"},  // ONEVAR_ITAG
    {0x64, Statement::List, 0, "StoPic"},  // STOPIC_ITAG
    {0x65, Statement::List, 0, "Graph"},  // GRAPH_ITAG
    {0x66, Statement::List, 0, "Table"},  // TABLE_ITAG
    {0x67, Statement::List, 0, "NewPic"},  // NEWPIC_ITAG
    {0x68, Statement::List, 0, "DrawParm"},  // DRAWPARM_ITAG
    {0x69, Statement::List, 0, "CyclePic"},  // CYCLEPIC_ITAG
    {0x6A, Statement::List, 0, "CubicReg"},  // CUBICREG_ITAG
    {0x6B, Statement::List, 0, "ExpReg"},  // EXPREG_ITAG
    {0x6C, Statement::List, 0, "LinReg"},  // LINREG_ITAG
    {0x6D, Statement::List, 0, "LnReg"},  // LNREG_ITAG
    {0x6E, Statement::List, 0, "MedMed"},  // MEDMED_ITAG
    {0x6F, Statement::List, 0, "PowerReg"},  // POWERREG_ITAG
    {0x70, Statement::List, 0, "QuadReg"},  // QUADREG_ITAG
    {0x71, Statement::List, 0, "QuartReg"},  // QUARTREG_ITAG
    {0x72, Statement::List, 0, "TwoVar"},  // TWOVAR_ITAG
    {0x73, Statement::List, 0, "Shade"},  // SHADE_ITAG
    {0x74, Statement::List, 0, "For"},  // FOR_ITAG
    {0x75, Statement::List, 0, "Circle"},  // CIRCLE_ITAG
    {0x76, Statement::List, 0, "PxlCrcl"},  // PXLCRCL_ITAG
    {0x77, Statement::List, 0, "NewPlot"},  // NEWPLOT_ITAG
    {0x78, Statement::List, 0, "Line"},  // LINE_ITAG
    {0x79, Statement::List, 0, "PxlLine"},  // PXLLINE_ITAG
    {0x7A, Statement::List, 0, "Disp"},  // DISP_ITAG
    {0x7B, Statement::List, 0, "FnOff"},  // FNOFF_ITAG
    {0x7C, Statement::List, 0, "FnOn"},  // FNON_ITAG
    {0x7D, Statement::List, 0, "Local"},  // LOCAL_ITAG
    {0x7E, Statement::List, 0, "DelFold"},  // DELFOLD_ITAG
    {0x7F, Statement::List, 0, "DelVar"},  // DELVAR_ITAG
    {0x80, Statement::List, 0, "Lock"},  // LOCK_ITAG
    {0x81, Statement::List, 0, "Prompt"},  // PROMPT_ITAG
    {0x82, Statement::List, 0, "SortA"},  // SORTA_ITAG
    {0x83, Statement::List, 0, "SortD"},  // SORTD_ITAG
    {0x84, Statement::List, 0, "UnLock"},  // UNLOCK_ITAG
    {0x85, Statement::List, 0, "NewData"},  // NEWDATA_ITAG
    {0x86, Statement::Define, 2, "Define"},  // DEFINE_ITAG
    {0x87, Statement::None, 0, "Else"},  // ELSE_TRY_ITAG
    {0x88, Statement::None, 0, "ClrErr"},  // CLRERR_ITAG
    {0x89, Statement::None, 0, "PassErr"},  // PASSERR_ITAG
    {0x8A, Statement::None, 0, "DispHome"},  // DISPHOME_ITAG
    {0x8B, Statement::List, 0, "Exec"},  // EXEC_ITAG
    {0x8C, Statement::List, 0, "Archive"},  // ARCHIVE_ITAG
    {0x8D, Statement::List, 0, "Unarchiv"},  // UNARCHIV_ITAG
    {0x8E, Statement::List, 0, "LU"},  // LU_ITAG
    {0x8F, Statement::List, 0, "QR"},  // QR_ITAG
    {0x90, Statement::List, 0, "BldData"},  // BLDDATA_ITAG
    {0x91, Statement::Fixed, 1, "DrwCtour"},  // DRWCTOUR_ITAG
    {0x92, Statement::None, 0, "NewProb"},  // NEWPROB_ITAG
    {0x93, Statement::List, 0, "SinReg"},  // SINREG_ITAG
    {0x94, Statement::List, 0, "Logistic"},  // LOGISTIC_ITAG
    {0x95, Statement::None, 0, "CustmOn"},  // CUSTMON_ITAG
    {0x96, Statement::None, 0, "CustmOff"},  // CUSTMOFF_ITAG
    {0x97, Statement::Fixed, 1, "SendChat"},  // SENDCHAT_ITAG
    {0x99, Statement::List, 0, "Request"},  // REQUEST_THREEARG_ITAG
    {0x9A, Statement::None, 0, "ClockOn"},  // CLOCKON_ITAG
    {0x9B, Statement::None, 0, "ClockOff"},  // CLOCKOFF_ITAG
    {0x9C, Statement::Fixed, 2, "SendCalc"},  // SENDCALC_TWOARG_ITAG
    {0x9D, Statement::Fixed, 2, "GetCalc"},  // GETCALC_TWOARG_ITAG
    {0x9E, Statement::Fixed, 1, "DelType"},  // DELTYPE_ITAG
    {0x9F, Statement::List, 0, "Data" "\x12" "Mat"},  // DATA2MAT_ITAG
    {0xA0, Statement::List, 0, "Mat" "\x12" "Data"},  // MAT2DATA_ITAG
};

constexpr SystemVariableRow kSystemVariables[] = {
    {0x01, "\x9A"},  // X_BAR_TAG
    {0x02, "\x9B"},  // Y_BAR_TAG
    {0x03, "\x8E" "x"},  // SIGMA_X_TAG
    {0x04, "\x8E" "x" "\xB2"},  // SIGMA_X2_TAG
    {0x05, "\x8E" "y"},  // SIGMA_Y_TAG
    {0x06, "\x8E" "y" "\xB2"},  // SIGMA_Y2_TAG
    {0x07, "\x8E" "xy"},  // SIGMA_XY_TAG
    {0x08, "Sx"},  // SX_TAG
    {0x09, "Sy"},  // SY_TAG
    {0x0A, "\x8F" "x"},  // SMLSIGMA_X_TAG
    {0x0B, "\x8F" "y"},  // SMLSIGMA_Y_TAG
    {0x0C, "nStat"},  // NSTAT_TAG
    {0x0D, "minX"},  // MINX_TAG
    {0x0E, "minY"},  // MINY_TAG
    {0x0F, "q1"},  // Q1_TAG
    {0x10, "medStat"},  // MEDSTAT_TAG
    {0x11, "q3"},  // Q3_TAG
    {0x12, "maxX"},  // MAXX_TAG
    {0x13, "maxY"},  // MAXY_TAG
    {0x14, "corr"},  // CORR_TAG
    {0x15, "R" "\xB2"},  // R2_TAG
    {0x16, "medx1"},  // MEDX1_TAG
    {0x17, "medx2"},  // MEDX2_TAG
    {0x18, "medx3"},  // MEDX3_TAG
    {0x19, "medy1"},  // MEDY1_TAG
    {0x1A, "medy2"},  // MEDY2_TAG
    {0x1B, "medy3"},  // MEDY3_TAG
    {0x1C, "xc"},  // XC_TAG
    {0x1D, "yc"},  // YC_TAG
    {0x1E, "zc"},  // ZC_TAG
    {0x1F, "tc"},  // TC_TAG
    {0x20, "rc"},  // RC_TAG
    {0x21, "\x88" "c"},  // THETA_C_TAG
    {0x22, "nc"},  // NC_TAG
    {0x23, "xfact"},  // XFACT_TAG
    {0x24, "yfact"},  // YFACT_TAG
    {0x25, "zfact"},  // ZFACT_TAG
    {0x26, "xmin"},  // XMIN_TAG
    {0x27, "xmax"},  // XMAX_TAG
    {0x28, "xscl"},  // XSCL_TAG
    {0x29, "ymin"},  // YMIN_TAG
    {0x2A, "ymax"},  // YMAX_TAG
    {0x2B, "yscl"},  // YSCL_TAG
    {0x2C, "\x84" "x"},  // DELTA_X_TAG
    {0x2D, "\x84" "y"},  // DELTA_Y_TAG
    {0x2E, "xres"},  // XRES_TAG
    {0x2F, "xgrid"},  // XGRID_TAG
    {0x30, "ygrid"},  // YGRID_TAG
    {0x31, "zmin"},  // ZMIN_TAG
    {0x32, "zmax"},  // ZMAX_TAG
    {0x33, "zscl"},  // ZSCL_TAG
    {0x34, "eye" "\x88"},  // EYE_THETA_TAG
    {0x35, "eye" "\x91"},  // EYE_PHI_TAG
    {0x36, "\x88" "min"},  // THETA_MIN_TAG
    {0x37, "\x88" "max"},  // THETA_MAX_TAG
    {0x38, "\x88" "step"},  // THETA_STEP_TAG
    {0x39, "tmin"},  // TMIN_TAG
    {0x3A, "tmax"},  // TMAX_TAG
    {0x3B, "tstep"},  // TSTEP_TAG
    {0x3C, "nmin"},  // NMIN_TAG
    {0x3D, "nmax"},  // NMAX_TAG
    {0x3E, "plotStrt"},  // PLOTSTRT_TAG
    {0x3F, "plotStep"},  // PLOTSTEP_TAG
    {0x40, "zxmin"},  // ZXMIN_TAG
    {0x41, "zxmax"},  // ZXMAX_TAG
    {0x42, "zxscl"},  // ZXSCL_TAG
    {0x43, "zymin"},  // ZYMIN_TAG
    {0x44, "zymax"},  // ZYMAX_TAG
    {0x45, "zyscl"},  // ZYSCL_TAG
    {0x46, "zxres"},  // ZXRES_TAG
    {0x47, "z" "\x88" "min"},  // Z_THETA_MIN_TAG
    {0x48, "z" "\x88" "max"},  // Z_THETA_MAX_TAG
    {0x49, "z" "\x88" "step"},  // Z_THETA_STEP_TAG
    {0x4A, "ztmin"},  // ZTMIN_TAG
    {0x4B, "ztmax"},  // ZTMAX_TAG
    {0x4C, "ztstep"},  // ZTSTEP_TAG
    {0x4D, "zxgrid"},  // ZXGRID_TAG
    {0x4E, "zygrid"},  // ZYGRID_TAG
    {0x4F, "zzmin"},  // ZZMIN_TAG
    {0x50, "zzmax"},  // ZZMAX_TAG
    {0x51, "zzscl"},  // ZZSCL_TAG
    {0x52, "zeye" "\x88"},  // ZEYE_THETA_TAG
    {0x53, "zeye" "\x91"},  // ZEYE_PHI_TAG
    {0x54, "znmin"},  // ZNMIN_TAG
    {0x55, "znmax"},  // ZNMAX_TAG
    {0x56, "zpltstep"},  // ZPLTSTEP_TAG
    {0x57, "zpltstrt"},  // ZPLTSTRT_TAG
    {0x58, "seed1"},  // SEED1_TAG
    {0x59, "seed2"},  // SEED2_TAG
    {0x5A, "ok"},  // OK_TAG
    {0x5B, "errornum"},  // ERRORNUM_TAG
    {0x5C, "sysMath"},  // SYSMATH_TAG
    {0x5D, "sysData"},  // SYSDATA_TAG
    {0x5E, "regEq"},  // REGEQ_TAG
    {0x5F, "regCoef"},  // REGCOEF_TAG
    {0x60, "tblInput"},  // TBLINPUT_TAG
    {0x61, "tblStart"},  // TBLSTART_TAG
    {0x62, "\x84" "tbl"},  // DELTA_TBL_TAG
    {0x63, "fldpic"},  // FLDPIC_TAG
    {0x64, "eye" "\x92"},  // EYE_PSI_TAG
    {0x65, "tplot"},  // TPLOT_TAG
    {0x66, "diftol"},  // DIFTOL_TAG
    {0x67, "zeye" "\x92"},  // ZEYE_PSI_TAG
    {0x68, "t0"},  // T0_TAG
    {0x69, "dtime"},  // DTIME_TAG
    {0x6A, "ncurves"},  // NCURVES_TAG
    {0x6B, "fldres"},  // FLDRES_TAG
    {0x6C, "Estep"},  // ESTEP_TAG
    {0x6D, "zt0de"},  // ZT0DE_TAG
    {0x6E, "ztmaxde"},  // ZTMAXDE_TAG
    {0x6F, "ztstepde"},  // ZTSTEPDE_TAG
    {0x70, "ztplotde"},  // ZTPLOTDE_TAG
    {0x71, "ncontour"},  // NCONTOUR_TAG
};
// clang-format on

// Tag -> row, built once from a table.
template <typename Row>
class Index {
 public:
  explicit Index(std::span<const Row> rows) {
    for (const Row& row : rows) rows_[row.tag] = &row;
  }
  const Row* operator[](std::uint8_t tag) const { return rows_[tag]; }

 private:
  std::array<const Row*, 256> rows_{};
};

}  // namespace

const TagRow* PrimaryTag(std::uint8_t tag) {
  static const Index<TagRow> index{std::span<const TagRow>(kPrimary)};
  return index[tag];
}

const TagRow* SecondaryTag(std::uint8_t tag) {
  static const Index<TagRow> index{std::span<const TagRow>(kSecondary)};
  return index[tag];
}

const InstructionRow* InstructionTag(std::uint8_t tag) {
  static const Index<InstructionRow> index{std::span<const InstructionRow>(kInstructions)};
  return index[tag];
}

const SystemVariableRow* SystemVariable(std::uint8_t tag) {
  static const Index<SystemVariableRow> index{std::span<const SystemVariableRow>(kSystemVariables)};
  return index[tag];
}

}  // namespace corvella::tokens
