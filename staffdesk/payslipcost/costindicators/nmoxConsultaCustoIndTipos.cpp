/*
 * Provides the common ground of the cost indicator query: a grouping key with its hash, the
 * in-memory balance dataset with a pair of columns per month, and helpers for dotted
 * classifications. The dataset class derives its month columns from the configured period, then
 * sets captions, visibility and formats by recognising the same column names again. The helpers
 * read the layout clone held by nMoxConsultaCustoIndFolha and fall back to fixed answers while it
 * is not loaded. They move its cursor and range, so callers share that state.
 */
#include "staffdesk/payslipcost/costindicators/nmoxConsultaCustoIndTipos.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/payslipcost/costindicators/nmoxOConsultaCustoIndFolha.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

// --- key ---------------------------------------------------------------------

void TnChave::Limpar() {
  // Null means that the level takes no part in the key; the hash below treats it like an empty
  // text.
  for (pl::Variant* v : {&CodigoEmpresa, &CodigoEstab, &ClassifOrgan, &CodigoLocalCTB, &CodigoCentroCusto,
                         &CodigoCFGLayoutCustoInd, &CodigoFuncContr, &ClassifNivel, &TipoDetalhe})
    *v = pl::Variant::Null();
}

namespace {
// Rotates left. k must lie between 1 and 31, as 0 would shift by the full 32 bits, which C++
// leaves undefined.
inline std::uint32_t Rot(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
// The mixing round of the public lookup3 hash. The order of the operations and the rotation counts
// define the result; any change gives other hashes for the same keys.
inline void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  a -= c; a ^= Rot(c, 4);  c += b;
  b -= a; b ^= Rot(a, 6);  a += c;
  c -= b; c ^= Rot(b, 8);  b += a;
  a -= c; a ^= Rot(c, 16); c += b;
  b -= a; b ^= Rot(a, 19); a += c;
  c -= b; c ^= Rot(b, 4);  b += a;
}
// The closing round of lookup3, applied once to the last block so that its bytes affect all bits
// of c.
inline void Final(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  c ^= b; c -= Rot(b, 14);
  a ^= c; a -= Rot(c, 11);
  b ^= a; b -= Rot(a, 25);
  c ^= b; c -= Rot(b, 16);
  a ^= c; a -= Rot(c, 4);
  b ^= a; b -= Rot(a, 14);
  c ^= b; c -= Rot(b, 24);
}

// UTF-8 to UTF-16 little-endian bytes.
std::vector<unsigned char> Utf16(const std::string& s) {
  std::vector<unsigned char> r;
  auto put = [&](std::uint16_t u) {
    r.push_back(static_cast<unsigned char>(u & 0xFF));
    r.push_back(static_cast<unsigned char>(u >> 8));
  };
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::uint32_t cp;
    int n;
    // The lead byte tells the length of the sequence. For the bytes C3 A7, C3 >> 5 is 6, so two
    // bytes: 3 is kept, then (3 << 6) | 27 hex gives E7, written as E7 00.
    if (c < 0x80) { cp = c; n = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
    else { cp = c & 0x07; n = 4; }
    // The second condition stops at the end of the text when the last sequence is cut short.
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      // Code points above FFFF hex need two units. For 1F600 the rest is F600: its upper bits give
      // D83D and its lower ten bits DE00.
      cp -= 0x10000;
      put(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
      put(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      put(static_cast<std::uint16_t>(cp));
    }
  }
  return r;
}
}  // namespace

std::uint32_t HashLookup3(const void* dados, std::size_t tamanho, std::uint32_t inicial) {
  const unsigned char* k = static_cast<const unsigned char*>(dados);
  std::uint32_t a, b, c;
  // The length and the starting value enter all three words, which lets the caller chain several
  // fields by passing the previous hash as inicial.
  a = b = c = 0xdeadbeefu + static_cast<std::uint32_t>(tamanho) + inicial;
  // Builds the word byte by byte, so the result does not depend on the byte order of the machine
  // or on the alignment of the data.
  auto le = [](const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
  };
  // Strictly greater, so that a last full block of 12 is left for the switch and Final: 24 bytes
  // make one round here and 12 below.
  while (tamanho > 12) {
    a += le(k);
    b += le(k + 4);
    c += le(k + 8);
    Mix(a, b, c);
    tamanho -= 12;
    k += 12;
  }
  // Each case falls through to the lower ones. With 5 bytes left, k[4] goes into b and k[3] to
  // k[0] fill a.
  switch (tamanho) {
    case 12: c += std::uint32_t(k[11]) << 24; [[fallthrough]];
    case 11: c += std::uint32_t(k[10]) << 16; [[fallthrough]];
    case 10: c += std::uint32_t(k[9]) << 8; [[fallthrough]];
    case 9: c += k[8]; [[fallthrough]];
    case 8: b += std::uint32_t(k[7]) << 24; [[fallthrough]];
    case 7: b += std::uint32_t(k[6]) << 16; [[fallthrough]];
    case 6: b += std::uint32_t(k[5]) << 8; [[fallthrough]];
    case 5: b += k[4]; [[fallthrough]];
    case 4: a += std::uint32_t(k[3]) << 24; [[fallthrough]];
    case 3: a += std::uint32_t(k[2]) << 16; [[fallthrough]];
    case 2: a += std::uint32_t(k[1]) << 8; [[fallthrough]];
    case 1: a += k[0]; break;
    // Reached just for empty input, since the loop leaves 1 to 12 bytes otherwise; Final is
    // skipped, as lookup3 prescribes.
    case 0: return c;
  }
  Final(a, b, c);
  return c;
}

// Chains eight fields, each hash seeding the next, so their order is part of the result.
// CodigoEmpresa is left out: keys that differ in the company alone share a hash and must be told
// apart by comparing them.
std::int32_t TnChave::GetHashCodeChave() const {
  std::uint32_t h = 0;
  for (const pl::Variant* v : {&CodigoEstab, &ClassifOrgan, &CodigoLocalCTB, &CodigoCentroCusto,
                               &CodigoCFGLayoutCustoInd, &CodigoFuncContr, &ClassifNivel, &TipoDetalhe}) {
    const std::vector<unsigned char> b = Utf16(v->IsNull() || v->IsEmpty() ? std::string() : v->AsString());
    h = HashLookup3(b.data(), b.size(), h);
  }
  // Keeps the bits as they are, so the hash may be negative.
  return static_cast<std::int32_t>(h);
}

// --- movement dataset --------------------------------------------------------

std::shared_ptr<IDataSetSaldo> TnMoxOConsultaMovimentoDataSetSaldo::New() {
  return std::make_shared<TnMoxOConsultaMovimentoDataSetSaldo>();
}

std::shared_ptr<IDataSetSaldo> TnMoxOConsultaMovimentoDataSetSaldo::Inicializar(const TnParametroConfig& param) {
  FParam = param;
  return shared_from_this();
}

// Gives the first day of each month touched by the interval: 15 January to 10 March yields the
// first of January, February and March. It is empty when the end lies before the first day of the
// starting month.
std::vector<pl::TDateTime> TnMoxOConsultaMovimentoDataSetSaldo::Meses(pl::TDateTime inicial, pl::TDateTime final) {
  std::vector<pl::TDateTime> m;
  for (pl::TDateTime d = pl::StartOfTheMonth(pl::DateOf(inicial)); d <= final; d = pl::IncMonth(d)) m.push_back(d);
  return m;
}

void TnMoxOConsultaMovimentoDataSetSaldo::DefinirCampos() {
  // Fields are added to the dataset already set in cdsSaldo; a new one, owned by FNovo, is made
  // when there is none.
  if (!cdsSaldo) {
    FNovo = std::make_unique<pl::TnClientDataSet>();
    cdsSaldo = FNovo.get();
  }
  pl::TnClientDataSet& ds = *cdsSaldo;
  ds.AddField("CodigoEmpresa", pl::ftInteger, 0);
  ds.AddField("CodigoEstab", pl::ftInteger, 0);
  ds.AddField("ClassifOrgan", pl::ftString, 50);
  ds.AddField("CodigoLocalCTB", pl::ftInteger, 0);
  ds.AddField("CodigoCentroCusto", pl::ftLargeint, 0);
  ds.AddField("ClassifNivel", pl::ftString, 50);
  ds.AddField("CodigoCFGLayoutCustoInd", pl::ftInteger, 0);
  ds.AddField("CodigoFuncContr", pl::ftInteger, 0);
  ds.AddField("Nivel", pl::ftInteger, 0);
  ds.AddField("Titulo", pl::ftInteger, 0);
  ds.AddField("Tipo", pl::ftInteger, 0);
  ds.AddField("DescricaoNivel", pl::ftString, 100);
  ds.AddField("DescricaoDetalhe", pl::ftString, 100);
  ds.AddField("TipoNatureza", pl::ftSmallint, 0);
  ds.AddField("TipoRetorno", pl::ftSmallint, 0);
  // Two columns per month of the period, so FParam must be set by Inicializar before this runs.
  for (pl::TDateTime m : Meses(FParam.CompetInicial, FParam.CompetFinal)) {
    ds.AddField(TnMoxOFuncoesConsultaCustoInd::GetFieldNamePeriodo("Valor", m), pl::ftFloat, 0);
    ds.AddField(TnMoxOFuncoesConsultaCustoInd::GetFieldNamePeriodo("Percentual", m), pl::ftFloat, 0);
  }
  // The field list must be complete at this point, because the dataset is created from it.
  ds.CreateDataSet();
  // Without the change log, edits are not recorded for undo or for sending back, which keeps a
  // dataset used purely for calculation smaller.
  ds.SetnLogChanges(false);
  // Key searches on this dataset must give their values in this order, company first.
  ds.SetIndexFieldNames(
      "CodigoEmpresa;CodigoEstab;ClassifOrgan;CodigoLocalCTB;CodigoCentroCusto;ClassifNivel;CodigoCFGLayoutCustoInd;"
      "CodigoFuncContr;Nivel;Titulo;Tipo");
}

// Sets cdsSaldo before DefinirCampos, so that the fields go into this new dataset and not one from
// an earlier call. The caller becomes the owner.
std::unique_ptr<pl::TnClientDataSet> TnMoxOConsultaMovimentoDataSetSaldo::CriarDataSet() {
  FNovo = std::make_unique<pl::TnClientDataSet>();
  cdsSaldo = FNovo.get();
  DefinirCampos();
  SetarDefinicaoFields(*cdsSaldo);
  return std::move(FNovo);
}

namespace {
// Accepts the prefix followed by exactly six digits: "Valor032024" has 5 + 6 characters and
// passes, "ValorTotal" does not. The length is compared first, so the later tests always look at a
// name long enough.
bool Mensal(const std::string& nome, const char* prefixo) {
  const size_t n = std::strlen(prefixo);
  return nome.size() == n + 6 && pl::SameText(nome.substr(0, n), prefixo) &&
         nome.find_first_not_of("0123456789", n) == std::string::npos;
}
// The presentation of each dataset, by its address (kept while it lives).
std::map<const pl::TnClientDataSet*, std::map<std::string, TnDefinicaoCampoSaldo>>& DefinicoesPorDataSet() {
  static std::map<const pl::TnClientDataSet*, std::map<std::string, TnDefinicaoCampoSaldo>> m;
  return m;
}
}  // namespace

void TnMoxOConsultaMovimentoDataSetSaldo::SetarDefinicaoFields(pl::TnClientDataSet& ds) {
  std::map<std::string, TnDefinicaoCampoSaldo> defs;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    pl::TField& f = *ds.Fields(i);
    const std::string& n = f.FieldName();
    const bool valor = Mensal(n, "Valor"), perc = Mensal(n, "Percentual");
    if (n == "DescricaoNivel") f.DisplayLabel = "Nível";
    else if (n == "DescricaoDetalhe") f.DisplayLabel = "Descrição";
    else if (valor) f.DisplayLabel = "Valor";
    else if (perc) f.DisplayLabel = "%";
    // Shows the level, the two descriptions and the monthly values; percentages follow
    // ImprimirPerc and other fields are hidden. CodigoEmpresa is deliberately skipped and keeps
    // the visibility it has.
    if (n == "Nivel" || n == "DescricaoNivel" || n == "DescricaoDetalhe" || valor)
      f.Visible = true;
    else if (perc)
      f.Visible = FParam.ImprimirPerc;
    else if (n != "CodigoEmpresa")
      f.Visible = false;
    if (n == "DescricaoNivel" || n == "DescricaoDetalhe") defs[n] = {"DICSTR100", "", {"DisplayLabel"}};
    // The three parts of the mask are for positive, negative and zero values, so -1234.5 appears
    // in parentheses without a minus sign.
    if (valor || perc) defs[n] = {"DICVALOR", "#,##0.00;(#,##0.00);#,##0.00", {"DisplayLabel", "DisplayFormat"}};
  }
  DefinicoesPorDataSet()[&ds] = std::move(defs);
}

const std::map<std::string, TnDefinicaoCampoSaldo>& TnMoxOConsultaMovimentoDataSetSaldo::Definicoes(
    const pl::TnClientDataSet& ds) {
  // A dataset that never went through SetarDefinicaoFields gets an empty set of definitions.
  return DefinicoesPorDataSet()[&ds];
}

const std::vector<TnEstiloNivel>& TnMoxOConsultaMovimentoDataSetSaldo::EstilosNivel() {
  static const std::vector<TnEstiloNivel> e = {{"0", "$C0DCC0"},
                                               {"1", "clActiveCaption"},
                                               {"2", "$F0CAA6"},
                                               {"3", "clScrollBar"},
                                               {"4", "clInfoBk"}};
  return e;
}

// --- shared functions -------------------------------------------------------

TnMoxOFuncoesConsultaCustoInd& nMoxFuncoesConsultaCustoInd() {
  static TnMoxOFuncoesConsultaCustoInd f;
  return f;
}

// March 2024 with "Valor" gives "Valor032024". Mensal depends on this form, month and year as six
// digits right after the prefix.
std::string TnMoxOFuncoesConsultaCustoInd::GetFieldNamePeriodo(std::string_view fieldName, pl::TDateTime data) {
  return std::string(fieldName) + pl::FormatDateTime("mmyyyy", data);
}

// Answers 3 when the layout is not loaded or has no such classification. The search needs the
// clone to be indexed by CLASSIFNIVEL.
std::uint8_t TnMoxOFuncoesConsultaCustoInd::PegarNaturezaLayout(std::string_view classificacao) const {
  pl::TnClientDataSet* l = nMoxConsultaCustoIndFolha().FcdsLayoutCloneClassifNivel.get();
  if (!l || !l->FindKey({pl::Variant(std::string(classificacao))})) return 3;
  std::uint8_t natureza = 3;
  // Rows with the same classification stand together in the index; the last of them decides.
  for (; !l->Eof() && l->FieldByName("CLASSIFNIVEL")->AsString() == classificacao; l->Next())
    natureza = static_cast<std::uint8_t>(l->FieldByName("NATUREZA")->AsInteger());
  return natureza;
}

// Keeps the first nivel parts: for "1.02.003" and 2, the second dot ends the loop and "1.02"
// remains. Level 0 gives an empty text, and a level deeper than the text returns it whole.
std::string TnMoxOFuncoesConsultaCustoInd::PegarClassificacao(std::string_view c, std::uint16_t nivel) {
  std::string r;
  int pontos = 0;
  for (char ch : c) {
    if (ch == '.' && ++pontos == nivel) break;
    if (nivel == 0) break;
    r += ch;
  }
  return r;
}

// Counts the dots plus one, so "1.02.003" is level 3 and an empty text still counts as level 1.
std::uint16_t TnMoxOFuncoesConsultaCustoInd::PegarNivelClassif(std::string_view c) {
  std::uint16_t n = 1;
  for (char ch : c)
    if (ch == '.') ++n;
  return n;
}

// Answers 1 when a top-level classification has rows below it in the layout, otherwise 2. Deeper
// classifications and a layout not loaded give 2 without a search.
std::uint16_t TnMoxOFuncoesConsultaCustoInd::TemNivelAnalitico(std::string_view c) const {
  if (PegarNivelClassif(c) > 1) return 2;
  pl::TnClientDataSet* l = nMoxConsultaCustoIndFolha().FcdsLayoutCloneClassifNivel.get();
  if (!l) return 2;
  // The range runs from the classification itself to its highest possible descendant, so "1" also
  // takes in "1.01" and "1.02.003".
  l->SetRange({pl::Variant(std::string(c))}, {pl::Variant(std::string(c) + ".999.999.999")});
  int linhas = 0;
  for (l->First(); !l->Eof(); l->Next()) ++linhas;
  // The clone is shared; a range left on it would hide rows from the search in
  // PegarNaturezaLayout.
  l->CancelRange();
  // The classification's own row is within the range, hence at least two rows are needed.
  return linhas >= 2 ? 1 : 2;
}

// Lets a value through when its bit in Agrupador is on. Otherwise it becomes Null, so rows
// differing in that value alone fall under the same key.
pl::Variant TnMoxOFuncoesConsultaCustoInd::Opcao(int n, const pl::Variant& v) const {
  return pl::BitLigado(FParam.Agrupador, n) ? v : pl::Variant::Null();
}
