#pragma once
// Text helpers. Texts are UTF-8; every length, position, width and fill
// counts characters (code points), never bytes. A byte that is not valid
// UTF-8 counts as one character and is kept as it stands.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// ---- UTF-8 walking -------------------------------------------------------
// Code point at byte i, moving i past it (an invalid byte gives its value).
char32_t Utf8Next(std::string_view s, std::size_t& i);
void Utf8Append(std::string& out, char32_t cp);
// Byte offset of the character `chars` (0-based); s.size() when past the end.
std::size_t Utf8Offset(std::string_view s, std::size_t chars);
// True when every byte belongs to a well-formed UTF-8 character.
bool Utf8Valido(std::string_view s);

// ---- Length, slicing, search ---------------------------------------------
int Length(std::string_view s);
// 1-based, as the platform's Copy: Copy("Ação", 2, 2) = "çã". An index below
// 1 counts from 1; a count past the end stops at the end.
std::string Copy(std::string_view s, int index, int count);
// 1-based character position of sub in s, 0 when absent.
int Pos(std::string_view sub, std::string_view s);
int PosEx(std::string_view sub, std::string_view s, int offset);
// Removes `count` characters from the 1-based index.
void Delete(std::string& s, int index, int count);
// Inserts `sub` before the 1-based index.
void Insert(std::string_view sub, std::string& s, int index);
std::string LeftStr(std::string_view s, int count);
std::string RightStr(std::string_view s, int count);
int CountSubStrInStr(std::string_view part, std::string_view text);

// ---- Case and blanks -----------------------------------------------------
// Upper/lower case of ASCII and accented (Latin-1) letters.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
inline std::string AnsiUpperCase(std::string_view s) { return UpperCase(s); }
inline std::string AnsiLowerCase(std::string_view s) { return LowerCase(s); }
// Trims characters up to the blank (control characters included).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// Case-insensitive comparisons (accented letters folded as in UpperCase).
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
inline int AnsiCompareText(std::string_view a, std::string_view b) { return CompareText(a, b); }
bool StartsText(std::string_view prefix, std::string_view s);
bool ContainsText(std::string_view s, std::string_view sub);

enum TReplaceFlags : unsigned { rfNone = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };
std::string StringReplace(std::string_view s, std::string_view from, std::string_view to,
                          unsigned flags = rfReplaceAll);

// ---- Filling (exactly `width` characters; a longer text keeps its first
// characters) ---------------------------------------------------------------
std::string Space(int count);
std::string StringOfChar(std::string_view ch, int count);
// alignment 1: right-aligned, fill on the left; 0: left-aligned, fill on the right.
std::string Preencher(std::string_view fill, std::string_view text, int width, int alignment = 1);
std::string PreencherEsquerda(std::string_view text, int width, std::string_view fill = " ");
std::string PreencherDireita(std::string_view text, int width, std::string_view fill = " ");
std::string PreencherZeros(std::string_view text, int width);
std::string PadRight(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);

// ---- Cleaning ------------------------------------------------------------
// Accented letters made plain (ç -> c, Ã -> A), case kept; combining marks dropped.
std::string LimparAcentuacao(std::string_view s);
void ExcluiAcentos(std::string& s);
std::string ExcluiAcentosFuncao(std::string_view s, bool opcao = false);
// Only the digits, in order; `seVazio` when the text has none.
std::string LimparStrToInteger(std::string_view s, std::string_view seVazio = "");
inline std::string LimparStrToNumber(std::string_view s) { return LimparStrToInteger(s); }
// A dotted classification without its last level: "1.1.02" -> "1.1"; a
// single level (or an empty text) gives "".
std::string RetirarUltimoNivelClassificacao(std::string_view classif);
// Only letters (accented included) and digits.
std::string LimparStrToAlphaNumeric(std::string_view s);
// Letters, digits and blanks only; optionally without accents and in capitals.
std::string LimparString(std::string_view s, bool removerAcentos = true, bool removerSimbolos = true,
                         bool maiusculas = false);
// Federal registration formatted by kind: 0 CPF 999.999.999-99, 1 CNPJ
// 99.999.999/9999-99, 2 CEI 99.999.99999/99, 3 PIS 999.99999.99-9. Digits are
// taken from the text and completed with zeros on the left; an empty text
// gives "". Other kinds raise EConvertError.
std::string FormatarInscrFederal(int kind, std::string_view text, bool completarZeros = true);

// ---- Lists ---------------------------------------------------------------
bool InStrArray(std::string_view s, std::initializer_list<std::string_view> list);
bool InStrArray(std::string_view s, const std::vector<std::string>& list);
// Only the elements 0 ... highIndex take part.
bool InStrArray(std::string_view s, const std::vector<std::string>& list, int highIndex);
bool InIntArray(std::int64_t v, std::initializer_list<std::int64_t> list);
bool InIntArray(std::int64_t v, const std::vector<int>& list);
bool InIntArray(std::int64_t v, const std::vector<int>& list, int highIndex);
// Splits at the separator; "" gives an empty list; parts are not trimmed.
std::vector<std::string> StrToStrArray(std::string_view s, std::string_view sep = ";");
// Splits at the separator into integers; a part that is no integer raises EConvertError.
std::vector<int> StrToIntArray(std::string_view s, std::string_view sep = ";");
std::string StrArrayToStr(const std::vector<std::string>& list, std::string_view sep = ";");
// True when n is one of the ";"-separated numbers of the text: ("1;5;12", 5).
bool BitLigado(std::string_view text, std::int64_t n);
// prefix + text + suffix when the text is not empty, else "".
std::string TemDados(std::string_view prefix, std::string_view text, std::string_view suffix = "");

// ---- Numbers <-> text ----------------------------------------------------
std::string IntToStr(std::int64_t v);
std::string IntToHex(std::int64_t v, int digits);
// Raise EConvertError with the text in the message.
int StrToInt(std::string_view s);
std::int64_t StrToInt64(std::string_view s);
double StrToFloat(std::string_view s);
int StrToIntDef(std::string_view s, int def);
std::int64_t StrToInt64Def(std::string_view s, std::int64_t def);
double StrToFloatDef(std::string_view s, double def);
bool TryStrToInt(std::string_view s, int& out);
// "1"/"0", "S"/"N", "Sim"/"Não", "True"/"False", "T"/"F" (either case), or any
// integer (not 0 is true); the default otherwise.
bool StrToBoolDef(std::string_view s, bool def);
// 'text' with inner quotes doubled.
std::string QuotedStr(std::string_view s);
std::string AnsiQuotedStr(std::string_view s, char quote);
// Text of a number without a zero decimal part: 25 for 25.00, "25,5" for 25.50.
std::string LimparCasasDecimaisZeradas(double v);

}  // namespace pl
