// Procedure 080: the INSS bands and rates, the standard result value, the
// eSocial indicator of multiple employment and the apportionment.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/MarcaDados.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced080.h"

using namespace container_linhas;
using namespace campos_cursor;

namespace {
constexpr int kTcCodigoTabINSS = 10;   // contract type: INSS table code
constexpr int kRescTipoCodigo = 41;    // termination: its type code
constexpr int kFuncCategESocial = 46;  // employee: eSocial category
constexpr int kFuncCpf = 47;           // employee: CPF
// Used as a value to look up, not as a ceiling: TetoDasFaixas, given this amount, stops at the
// highest band that starts at or below it, and the ceiling taken is that band's LIMITEATE.
constexpr double kValorTeto = 9999999999.99;
const char* const kMascara = "###,###,##0.00";

// rfind with position 0 compares at the start alone, so this is a prefix test: "98.02.01" also
// accepts longer codes that begin with it.
bool Estrutura(const std::string& estrutura, const char* prefixo) { return estrutura.rfind(prefixo, 0) == 0; }


}  // namespace

namespace {
// The amount as "###,###,##0.00" with the system separators, added to `s`.
// Written out here because every band of every employee is described.
void AcrescentarValor(std::string& s, double AValor) {
  // Rounding comes first so that the digits and the sign below are taken from the same two-decimal
  // amount; llround then removes the binary residue of the multiplication, so 1234.5 gives exactly
  // 123450 cents.
  const double r = pl::RoundValor(AValor, 2);
  const long long centavos = std::llround(std::fabs(r) * 100);
  // From 1,000,000,000,000.00 upwards the general formatter takes over. Below it the text has at
  // most 12 integer digits, 3 thousand separators, the decimal separator, 2 cents and a sign, 19
  // characters in a buffer of 32.
  if (centavos >= 100000000000000LL) {
    s += pl::FormatFloat(kMascara, AValor);
    return;
  }
  const pl::TFormatSettings& fs = pl::FormatSettings();
  // Written backwards: cents, separator, then the digits in groups of three.
  char buf[32];
  char* p = buf + sizeof buf;
  *--p = static_cast<char>('0' + centavos % 10);
  *--p = static_cast<char>('0' + centavos % 100 / 10);
  *--p = fs.DecimalSeparator;
  long long inteiro = centavos / 100;
  int digitos = 0;
  // A do-while, so that an integer part of zero still writes one digit: 50 cents read "0.50".
  do {
    // The separator goes in before the 4th, 7th and 10th digit counted from the right, and never
    // in front of the first digit of the number: 1234567 reads 1,234,567 and 123 stays 123.
    if (digitos != 0 && digitos % 3 == 0) *--p = fs.ThousandSeparator;
    *--p = static_cast<char>('0' + inteiro % 10);
    inteiro /= 10;
    ++digitos;
  } while (inteiro != 0);
  // The sign follows the rounded amount, so -0.004 is written "0.00" without a minus.
  if (r < 0 && centavos != 0) *--p = '-';
  s.append(p, buf + sizeof buf);
}
}  // namespace

std::string TmoxOProced080::FormatarValor(double AValor) {
  std::string s;
  AcrescentarValor(s, AValor);
  return s;
}

namespace {
// "Faixa <tipo><de> até <ate> | BC: <base> | Aliq: <aliquota>% | Vlr: <valor>",
// built in one string.
std::string DescricaoFaixa(const char* tipo, double de, double ate, double base, double aliquota, double valor) {
  std::string s;
  s.reserve(96);
  s += "Faixa ";
  s += tipo;
  AcrescentarValor(s, de);
  s += " até ";
  AcrescentarValor(s, ate);
  s += " | BC: ";
  AcrescentarValor(s, base);
  s += " | Aliq: ";
  // The rate does not go through the money mask, so it is not forced to two decimals.
  s += pl::FloatToStr(aliquota);
  s += "% | Vlr: ";
  AcrescentarValor(s, valor);
  return s;
}

// A complete band reads the same for every employee on the table (its
// limits, width, rate and value): its text is kept and built once, for the
// number format in force. A residual band is built each time.
std::string DescricaoFaixaCompleta(const char* tipo, double de, double ate, double base, double aliquota,
                                   double valor) {
  struct TGuardada {
    double Valores[5];
    char Decimal = 0, Milhar = 0;
    bool Usada = false;
    std::string Texto;
  };
  // Eight texts per thread, so no lock is needed. When all slots are taken, the next new text
  // replaces them in turn.
  thread_local TGuardada guardadas[8];
  thread_local unsigned proxima = 0;
  const pl::TFormatSettings& fs = pl::FormatSettings();
  const double v[5] = {de, ate, base, aliquota, valor};
  // The key is the five numbers, compared bit by bit, and the two separators. `tipo` is not part
  // of it: callers must pass the same word for all complete bands, as CalcularFaixaProgressiva
  // does, or a text kept for another word would be returned.
  for (const TGuardada& g : guardadas)
    if (g.Usada && g.Decimal == fs.DecimalSeparator && g.Milhar == fs.ThousandSeparator &&
        std::memcmp(g.Valores, v, sizeof v) == 0)
      return g.Texto;
  TGuardada& g = guardadas[proxima++ % 8];
  std::memcpy(g.Valores, v, sizeof v);
  g.Decimal = fs.DecimalSeparator;
  g.Milhar = fs.ThousandSeparator;
  g.Texto = DescricaoFaixa(tipo, de, ate, base, aliquota, valor);
  g.Usada = true;
  return g.Texto;
}
}  // namespace

// ---- Band table --------------------------------------------------------------

namespace {
// One band of a table as the cursor holds it (a null value reads 0).
struct TFaixaLida {
  double De = 0, Ate = 0, Aliquota = 0;
  // Kept apart from De because a null start and a start of 0 both read 0 there, while
  // TetoDasFaixas lets a null start match any value, even a negative one.
  bool DeNulo = false;
  int RecNo = 0;
};

// The bands of `tabela` in the order of the index "CODIGOTABINSS;LIMITEDE",
// read from the cursor once and kept while its rows stay the same (every
// employee reads the same table). nullptr when the cursor cannot be read
// this way (filtered, ranged, another index, other column kinds, table 0,
// which a null code also reads): the callers then search the cursor.
const std::vector<TFaixaLida>* FaixasDaTabela(pl::TnClientDataSet* ds, int tabela) {
  // An empty list and nullptr differ: empty means the table was read and has no bands, nullptr
  // sends the caller to the cursor. On a repeated call for the same rows the cursor is not moved,
  // so code that needs it on a band's row must position it itself.
  struct TTabelaLida {
    const pl::TnClientDataSet* Cursor = nullptr;
    pl::TMarcaDados Marca;
    int Tabela = 0;
    std::vector<TFaixaLida> Faixas;
  };
  // One table is kept per thread. The pointer returned leads into it, and a later call for another
  // table, cursor or state of the rows refills the same list, so it must not be held across such a
  // call.
  thread_local TTabelaLida lida;
  if (ds == nullptr || tabela == 0 || !ds->Active() || ds->IsEmpty() || ds->Filtered() || ds->IsRanged() ||
      ds->GetIndexFieldNames() != "CODIGOTABINSS;LIMITEDE")
    return nullptr;
  const pl::TMarcaDados marca = pl::MarcaDasLinhas(*ds);
  if (!marca.Valida()) return nullptr;
  if (lida.Cursor == ds && lida.Marca == marca && lida.Tabela == tabela) return &lida.Faixas;
  const pl::TField* fTabela = ds->FindField("CODIGOTABINSS");
  const pl::TField* fDe = ds->FindField("LIMITEDE");
  if (fTabela == nullptr || fDe == nullptr || !pl::IsIntegerFieldType(fTabela->DataType()) ||
      !pl::IsFloatFieldType(fDe->DataType()))
    return nullptr;
  const pl::TField* fAte = ds->FindField("LIMITEATE");
  const pl::TField* fAliquota = ds->FindField("ALIQUOTA");
  auto num = [](const pl::TField* f) { return f && !f->IsNull() ? f->AsFloat() : 0.0; };
  // The entry is unmarked before its list is emptied and marked again after the last row is read.
  // If reading stops with an exception, the half-filled list is not taken for a complete table on
  // the next call.
  lida.Cursor = nullptr;
  lida.Faixas.clear();
  // The index groups the rows of a table together, so the walk ends at the first row of another
  // code. If the key search fails, the empty list is kept as the answer.
  if (ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(tabela)}))
    for (; !ds->Eof() && fTabela->AsInteger() == tabela; ds->Next())
      lida.Faixas.push_back({num(fDe), num(fAte), num(fAliquota), fDe->IsNull(), ds->RecNo()});
  lida.Cursor = ds;
  lida.Marca = marca;
  lida.Tabela = tabela;
  return &lida.Faixas;
}

// The bands of `tabela` searched on the cursor (when FaixasDaTabela cannot
// read them); false when the table has none.
bool LerFaixasDoCursor(pl::TnClientDataSet& ds, int tabela, std::vector<TFaixaLida>& r) {
  // The key search may land on a row of a higher table code, hence the comparison afterwards. Rows
  // are appended to `r`, which the caller passes empty, and the cursor ends after the last band
  // read.
  if (!ds.GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(tabela)}) || ds.Eof() ||
      CampoInt(ds, "CODIGOTABINSS") != tabela)
    return false;
  const pl::TField* fTabela = ds.FindField("CODIGOTABINSS");
  const pl::TField* fDe = ds.FindField("LIMITEDE");
  const pl::TField* fAte = ds.FindField("LIMITEATE");
  const pl::TField* fAliquota = ds.FindField("ALIQUOTA");
  auto num = [](const pl::TField* f) { return f && !f->IsNull() ? f->AsFloat() : 0.0; };
  if (fTabela == nullptr) return false;
  for (; !ds.Eof() && fTabela->AsInteger() == tabela; ds.Next())
    r.push_back({num(fDe), num(fAte), num(fAliquota), fDe && fDe->IsNull(), ds.RecNo()});
  return true;
}

// LIMITEATE of the last band whose LIMITEDE is not above `valor` (a null
// one sorts first), as the key search "at most" finds it; 0 when none.
double TetoDasFaixas(const std::vector<TFaixaLida>& faixas, double valor) {
  // Walks from the highest band down. With bands 0 to 1000 and 1000.01 to 2000, 1500 answers 2000,
  // and so does 5000: the result can be lower than `valor`, which is how callers notice a base
  // above the table.
  for (auto f = faixas.rbegin(); f != faixas.rend(); ++f)
    if (f->DeNulo || f->De <= valor) return f->Ate;
  return 0;
}
}  // namespace

double TmoxOProced080::TetoFaixaINSS(double AValor) {
  if (const auto* faixas = FaixasDaTabela(Container->FcurFaixaINSS.get(), CodigoTabINSS()))
    return TetoDasFaixas(*faixas, AValor);
  return GetFaixaINSSValorTetoMaxLimitada(AValor);
}

int TmoxOProced080::CodigoTabINSS() { return Int(Container->FcurTipoContrato, kTcCodigoTabINSS); }

// Reads the row the cursor stands on, so it depends on a band search made just before. A closed,
// empty or exhausted cursor gives an empty text.
std::string TmoxOProced080::TextoAliquotaCursor() {
  auto& ds = Container->FcurFaixaINSS;
  if (!container_busca::Aberto(ds) || ds->IsEmpty() || ds->Eof()) return {};
  return CampoTexto(*ds, "ALIQUOTA");
}

// Creates the event's list when it does not exist yet. Both band calculations call this before
// their early returns, so that a base of zero or a missing band leaves no values of an earlier
// calculation for PegarValorINSS to add up.
std::vector<TDadosFaixaINSS>& TmoxOProced080::LimparListaFaixaINSS() {
  auto& lista = Container->FListaFaixaINSS[GetCodigoEvento()];
  lista.clear();
  if (Container->FUtilMemCalc) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    // The ids are not reset here; looking the line up first keeps a second call from deleting a
    // line that is already gone.
    for (int* id : {&FIDRefAliq01, &FIDRefAliq02, &FIDRefAliq03, &FIDRefAliq04})
      if (*id != 0 && m.Linha(*id) != nullptr) m.ExcluirMemCalculo(*id);
  }
  return lista;
}

void TmoxOProced080::LinhasFaixaMemoria(int numeroLinha, const std::string& tipo, double de, double ate,
                                        double base, double aliquota, double valor) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  // The heading line is added first because its id is the parent of the base, rate and value
  // lines.
  const int id = m.AddMemCalc(0, "Faixa " + tipo + pl::FloatToStr(de) + " até " + pl::FloatToStr(ate), 0, 0,
                              m.IdEvento, 1, 1, 1);
  m.AddMemCalc(0, "Base", base, 0, id, 1, 1, 1);
  m.AddMemCalc(0, "Alíquota", aliquota, 0, id, 1, 1, 1);
  m.AddMemCalc(0, "Valor ", valor, 0, id, 1, 1, 1);
  // `numeroLinha` is the record number of the band's row. Numbers outside 1 to 4 still get their
  // lines, but no id is kept for LimparListaFaixaINSS.
  switch (numeroLinha) {
    case 1: FIDRefAliq01 = id; break;
    case 2: FIDRefAliq02 = id; break;
    case 3: FIDRefAliq03 = id; break;
    case 4: FIDRefAliq04 = id; break;
    default: break;
  }
}

// `ABaseAnterior` means two things: for the progressive bands it is the amount already laid below
// this base, for the single band it is another base that may choose the row. `ALimite` counts in
// the progressive case alone.
void TmoxOProced080::CalcularFaixaEAliquotaINSS(double ABase, double ABaseAnterior, double ALimite) {
  if (Container->CalcularINSSFaixaProgressiva())
    CalcularFaixaProgressiva(ABase, ABaseAnterior, ALimite);
  else
    CalcularFaixaPelaBase(ABase, ABaseAnterior);
}

// Lays the base over the bands, starting above `ABaseAnterior`. With 7.5% up to 1000 and 9% from
// 1000.01 to 2000, a base of 1500 gives 75 + 45 = 120. A base of 500 on top of 800 takes the 200
// left in the first band (15) and 300 in the second (27), 42 in all. What does not fit in the last
// band is dropped.
void TmoxOProced080::CalcularFaixaProgressiva(double ABase, double ABaseAnterior, double ALimite) {
  TCalculoContainer& c = *Container;
  FIDRefAliq01 = FIDRefAliq02 = FIDRefAliq03 = FIDRefAliq04 = 0;
  const int tabela = CodigoTabINSS();
  const std::vector<TFaixaLida>* lidas = FaixasDaTabela(c.FcurFaixaINSS.get(), tabela);
  // The calculation memory reads the rate of the ceiling's row on the cursor.
  const double teto = lidas && !c.FUtilMemCalc ? TetoDasFaixas(*lidas, kValorTeto)
                                               : GetFaixaINSSValorTetoMaxLimitada(kValorTeto);
  double base = ABase;
  if (base > teto) {
    base = teto;
    if (c.FUtilMemCalc) MCValorMaximo(base, 0);
  }
  if (c.FUtilMemCalc) {
    SetFormulaRefer("Campo Faixas INSS (Alíquota)");
    SetCalculoRefer(TextoAliquotaCursor());
  }
  // Must come before the return on a zero base, which relies on the list being empty.
  auto& lista = LimparListaFaixaINSS();
  double resto = base;
  if (resto <= 0) return;
  std::vector<TFaixaLida> doCursor;
  if (lidas == nullptr) {
    if (!LerFaixasDoCursor(*c.FcurFaixaINSS, tabela, doCursor)) return;
    lidas = &doCursor;
  }
  const double anterior = ABaseAnterior;
  double limite = ALimite;
  for (const TFaixaLida& faixa : *lidas) {
    const double de = faixa.De;
    const double ate = faixa.Ate;
    const double aliquota = faixa.Aliquota;
    double parcela = 0;
    bool parar = false;
    // The earlier base already fills the table to its ceiling, yet the caller allows an amount: it
    // is taken at the rate of the band that ends there. Tested first because the next condition
    // would skip that band.
    if (anterior == ate && teto == anterior && limite > 0) {
      parcela = limite;
    } else if (anterior > 0 && anterior >= ate) {
      continue;  // the band lies wholly under the earlier base
    } else if (anterior > 0 && de <= anterior && anterior <= ate) {
      // The room left in the band that the earlier base ends in: 1000 - 800 = 200.
      parcela = pl::RoundValor(ate - anterior, 2);
      if (limite > 0 && parcela > limite) {
        parcela = limite;
        parar = true;
      } else if (limite > 0) {
        limite -= parcela;
      }
      if (parcela > resto) parcela = resto;
    } else {
      if (limite > 0 && resto > limite) {
        parcela = limite;
        parar = true;
      } else {
        parcela = resto;
      }
      if (de <= 0) {
        if (parcela > ate) parcela = ate;
      } else {
        // A band starts one cent above the end of the one before, so the cent is added back: 2000
        // - 1000.01 + 0.01 = 1000.00. The first band starts at zero and is as wide as its limit.
        const double largura = pl::RoundValor(ate - de + 0.01, 2);
        if (parcela > largura) parcela = largura;
      }
    }
    // Each band's share is kept whole: the contribution is the sum of the
    // bands rounded once to cents, as in the figures published with the
    // official table (4,850.00 -> 488.60; the 2025 ceiling 951.63).
    const double valor = pl::RoundValor(parcela * (aliquota / 100), 6);
    // A band without a share or with a zero rate is not listed and does not change the reference,
    // which therefore ends as the rate of the last band that produced a value.
    if (valor > 0) {
      // Decided by the whole base against the band's end, not by the share: for 1500 the band up
      // to 1000 is complete and the one up to 2000 residual.
      const bool completa = base >= ate;
      const char* const tipo = completa ? "Completa :" : "Residual :";
      const int idEvento = c.FUtilMemCalc ? pl::MemCalc()->IdEvento : 0;
      lista.push_back(TDadosFaixaINSS{}.Create(de, ate, aliquota, parcela, base, valor, idEvento,
                                               completa ? DescricaoFaixaCompleta(tipo, de, ate, parcela, aliquota, valor)
                                                        : DescricaoFaixa(tipo, de, ate, parcela, aliquota, valor)));
      SetResultadoReferencia(aliquota);
      if (c.FUtilMemCalc) LinhasFaixaMemoria(faixa.RecNo, tipo, de, ate, parcela, aliquota, valor);
    }
    // After a stop the loop goes on with nothing left, and the following bands get a zero share.
    // Otherwise the rest is brought back to two decimals so that binary residue does not reach the
    // next band.
    resto = parar ? 0 : pl::RoundValorTruncate(resto - parcela, 2);
  }
}

// Returns the sum of the bands before the final rounding to cents and leaves the event's list
// alone, so SetResultadoValorMultiVinculado can compare it with the bands just laid for the
// current contract.
double TmoxOProced080::ContribuicaoProgressivaSemArredondar(double ABase) {
  TCalculoContainer& c = *Container;
  const int tabela = CodigoTabINSS();
  // The pointer stays valid across the TetoFaixaINSS call below, because that asks for the same
  // table and does not refill the kept list.
  const std::vector<TFaixaLida>* lidas = FaixasDaTabela(c.FcurFaixaINSS.get(), tabela);
  std::vector<TFaixaLida> doCursor;
  if (lidas == nullptr) {
    if (!container_busca::Aberto(c.FcurFaixaINSS) || !LerFaixasDoCursor(*c.FcurFaixaINSS, tabela, doCursor))
      return 0;
    lidas = &doCursor;
  }
  // The bands from zero as CalcularFaixaProgressiva lays them, not rounded.
  double resto = std::min(ABase, TetoFaixaINSS(kValorTeto)), soma = 0;
  for (const TFaixaLida& faixa : *lidas) {
    if (resto <= 0) break;
    const double largura = faixa.De <= 0 ? faixa.Ate : pl::RoundValor(faixa.Ate - faixa.De + 0.01, 2);
    const double parcela = std::min(resto, largura);
    soma += pl::RoundValor(parcela * (faixa.Aliquota / 100), 6);
    resto = pl::RoundValorTruncate(resto - parcela, 2);
  }
  return soma;
}

// Looks up with find so that asking for the sum does not create a list; without one the answer is
// 0. The values carry six decimals, and rounding is left to the caller.
double TmoxOProced080::SomaFaixasINSS() {
  auto it = Container->FListaFaixaINSS.find(GetCodigoEvento());
  double soma = 0;
  if (it != Container->FListaFaixaINSS.end())
    for (const auto& f : it->second) soma += f.Valor;
  return soma;
}

// One rate on the whole base, from a single row. `ABaseFaixa` chooses the row when it is the
// larger amount, so a small base can take the rate that the person's total reaches, while the
// value is still computed on `ABase`.
void TmoxOProced080::CalcularFaixaPelaBase(double ABase, double ABaseFaixa) {
  TCalculoContainer& c = *Container;
  FIDRefAliq01 = FIDRefAliq02 = FIDRefAliq03 = FIDRefAliq04 = 0;
  const double chave = ABaseFaixa > 0 && ABaseFaixa > ABase ? ABaseFaixa : ABase;
  const bool achou = LocalizarFaixaINSS(chave);
  auto& lista = LimparListaFaixaINSS();
  if (!achou) return;
  auto& ds = *c.FcurFaixaINSS;
  const double de = Campo(ds, "LIMITEDE");
  const double ate = Campo(ds, "LIMITEATE");
  const double aliquota = Campo(ds, "ALIQUOTA");
  double base = ABase;
  // Happens when the base is above the end of the row found, as with a base beyond the last band.
  if (ate < base) {
    base = ate;
    if (c.FUtilMemCalc) MCValorMaximo(base, 0);
  }
  // Cut, not rounded: 1500.55 at 9% is 135.0495 and gives 135.04.
  const double valor = pl::TruncateValor(base * (aliquota / 100), 2);
  const char* const tipo = ate > base ? "Residual :" : "Completa :";
  const int idEvento = c.FUtilMemCalc ? pl::MemCalc()->IdEvento : 0;
  lista.push_back(TDadosFaixaINSS{}.Create(de, ate, aliquota, base, base, valor, idEvento,
                                           DescricaoFaixa(tipo, de, ate, base, aliquota, valor)));
  if (c.FUtilMemCalc) {
    SetFormulaRefer("Campo Faixas INSS (Alíquota)");
    SetCalculoRefer(TextoAliquotaCursor());
    LinhasFaixaMemoria(ds.RecNo(), tipo, de, ate, base, aliquota, valor);
  }
}

// Rounds once, after adding: two bands of 10.004 give 20.01, where rounding them one by one would
// give 20.00.
double TmoxOProced080::PegarValorINSS() { return pl::RoundValor(SomaFaixasINSS(), 2); }

// The list is filled in band order, so its last entry holds the rate of the highest band used.
double TmoxOProced080::PegarAliquotaINSS() {
  auto it = Container->FListaFaixaINSS.find(GetCodigoEvento());
  return it == Container->FListaFaixaINSS.end() || it->second.empty() ? 0 : it->second.back().Aliquota;
}

double TmoxOProced080::PegarBaseCalculoINSS() {
  auto it = Container->FListaFaixaINSS.find(GetCodigoEvento());
  return it == Container->FListaFaixaINSS.end() || it->second.empty() ? 0 : it->second.back().BaseCalculo;
}

// ---- Result value -------------------------------------------------------------

bool TmoxOProced080::CalcularResultadoValorMultiVinculado() {
  const std::string e = GetEstruturaEvento();
  if (!Estrutura(e, "98.02.01") && !Estrutura(e, "98.02.04")) return false;
  const int tipo = Container->FCodigoTipoCalc;
  return Container->FCalculandoMultiploVinculo || tipo == tncfRescisao || tipo == tncfRescisaoCompl;
}

// The result is set first because the indicator methods read the FIndMvt flags that it leaves
// behind.
void TmoxOProced080::CalcularResultadoValor() {
  if (CalcularResultadoValorMultiVinculado()) {
    SetResultadoValorMultiVinculado();
    if (Container->CalcularINSSFaixaProgressiva())
      AjustarIndMvtAliqProgressiva();
    else
      AjustarIndMvt();
  } else {
    SetResultadoValorPadrao();
  }
}

void TmoxOProced080::SetResultadoValorPadrao() {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  // The limit of the band the base falls in, not always the table's ceiling. The base exceeds it,
  // and is cut, when it lies above the last band.
  const double teto = TetoFaixaINSS(GetResultadoBase());
  if (GetResultadoBase() > teto && (Estrutura(e, "98.02.01") || Estrutura(e, "98.02.04"))) {
    SetResultadoBase(teto);
    FIndMvt.UltrapassouBaseTetoInssForaMultiVinculado = true;
  } else {
    FIndMvt.UltrapassouBaseTetoInssForaMultiVinculado = false;
  }
  FIndMvt.BaseTetoInss = teto;
  FIndMvt.ValorBaseCalculado = GetResultadoBase();
  // Without a rate or a base the result value stays as it was, and nothing is deducted.
  if (!(GetResultadoReferencia() > 0 && GetResultadoBase() > 0)) return;

  const int tipo = c.FCodigoTipoCalc;
  const bool dezembro = pl::MonthOf(FCompet) == 12;
  double deducao;
  if (GetRescComplMesDif() && dezembro && Int(c.curRescisao, kRescTipoCodigo) == 4) {
    deducao = 0;
  } else {
    // The value already in the result counts as INSS withheld before and is taken off the new
    // contribution: 120 due with 50 already there leaves 70. SetResultadoValor below overwrites
    // it, so it has to be read here.
    deducao = (tipo == tncfRescisao || tipo == 6) && c.FCodigoSindDissidioEmp > 0 ? 0 : GetResultadoValor();
    // A monthly payroll in December does not deduct what a collective-agreement
    // payroll complementing its period already withheld.
    if (tipo == tncfNormal && dezembro && container_busca::Aberto(c.FcurCalculoEvento)) {
      auto& ds = *c.FcurCalculoEvento;
      if (ds.GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(e)}))
        for (; !ds.Eof() && CampoTexto(ds, "CodigoEstrut") == e; ds.Next()) {
          const pl::TField* compet = ds.FindField("Compet");
          const int periodo = CampoInt(ds, "CodigoPerCalculo");
          // FCompet is compared with the first day of the row's month, so it has to hold a first
          // day too.
          if (!compet || pl::StartOfTheMonth(compet->AsDateTime()) != FCompet) continue;
          // Leaves just the rows of the complemented period, and none when that is the current
          // period itself.
          if (periodo == c.FCodigoPerCalc || periodo != c.FCodigoPerCalcCompl) continue;
          if (CampoInt(ds, "CodigoTipoCalc") != 7) continue;
          bool dissidio = false;
          if (container_busca::Aberto(c.FcurPeriodoCalculo)) {
            auto& per = *c.FcurPeriodoCalculo;
            // Walks the period cursor from the start and leaves it on the row found, or at the
            // end.
            for (per.First(); !per.Eof(); per.Next())
              if (CampoInt(per, "CODIGOEMPRESA") == c.FCodigoEmpresa &&
                  CampoInt(per, "CODIGOPERCALCULO") == periodo) {
                dissidio = CampoInt(per, "CODIGOSINDDISSIDIOEMP") != 0;
                break;
              }
          }
          // Lowers the deduction, so the December result rises by the value of that row.
          if (dissidio) deducao -= Campo(ds, "ValorEvento");
        }
    }
  }
  SetResultadoValor(pl::TruncateValor(PegarValorINSS() - deducao, 2));
}

// ---- eSocial indicator --------------------------------------------------------

void TmoxOProced080::AjustarIndMvt() {
  // Several flags can be set together, so the order of the tests decides: a base outside the
  // system above the ceiling wins over the rest. With no flag set the answer is 2; 1 needs
  // NaoUltrapassouBaseTetoInss and none of the flags tested before it.
  const std::string e = GetEstruturaEvento();
  if (!Estrutura(e, "98.02.01") && !Estrutura(e, "98.02.04")) return;
  const TIndMvt& i = FIndMvt;
  TnTipoContribuicao ind;
  if (i.ForaTovarisUltrapassouTetoInss)
    ind = 3;
  else if (i.UltrapassadoTetoInssPrimeiraOrdem)
    ind = 0;
  else if (i.UltrapassouBaseTetoInssNestaOrdem)
    ind = 2;
  else if (i.LimiteBaseTetoInssJaDescontado)
    ind = 3;
  else if (i.UltrapassouBaseTetoInssForaMultiVinculado)
    ind = 0;
  else if (!i.NaoUltrapassouBaseTetoInss)
    ind = 2;
  else
    ind = 1;
  Container->FIndicadorINSS = ind;
}

void TmoxOProced080::AjustarIndMvtAliqProgressiva() {
  TCalculoContainer& c = *Container;
  const TIndMvt& i = FIndMvt;
  const int ordem = c.PegarOrdemCalcMultiploVinculoFuncionario();
  // The first order gets 1 whatever its flags say; the flags matter from the second order on.
  if (ordem == 1)
    c.FIndicadorINSS = 1;
  else if (!i.UltrapassouBaseTetoInssNestaOrdem && i.LimiteBaseTetoInssJaDescontado && c.CalcularINSSFaixaProgressiva())
    c.FIndicadorINSS = 3;
  else if (i.UltrapassouBaseTetoInssNestaOrdem || i.NaoUltrapassouBaseTetoInss)
    c.FIndicadorINSS = 2;
  else
    c.FIndicadorINSS = 3;

  // Earlier employments of the same company hand on their indicator.
  const std::string estrutura = GetEstruturaEvento();
  const std::string cpf = Texto(c.FcurFuncionario, kFuncCpf);
  auto& lista = CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo;
  auto& mv = c.FcurMultVinculoFunc;
  // Moves the shared cursor FcurMultVinculoFunc and does not put it back.
  if (container_busca::Localizar(mv, {pl::Variant(c.FCodigoEmpresa), pl::Variant(cpf)})) {
    for (; !mv->Eof() && CampoInt(*mv, "CODIGOEMPRESA") == c.FCodigoEmpresa && CampoTexto(*mv, "INSCRFEDERAL") == cpf;
         mv->Next()) {
      const int ordemLinha = CampoInt(*mv, "ORDEMCALCULO");
      if (ordemLinha >= ordem) continue;
      auto it = lista.find(c.ChaveMultiploVinculoBasesCalculadas(estrutura, cpf, ordemLinha, c.FCodigoEmpresa,
                                                                 CampoInt(*mv, "CODIGOFUNCCONTR")));
      // Replaces the indicator worked out above. When several earlier orders have a stored record,
      // the last one in cursor order prevails.
      if (it != lista.end()) c.FIndicadorINSS = it->second.IndicadorINSS;
    }
  }
  // Stored in the contract's own record so that a later order of the CPF can take it over in the
  // loop above. A contract without a record is left without one.
  auto proprio = lista.find(
      c.ChaveMultiploVinculoBasesCalculadas(estrutura, cpf, ordem, c.FCodigoEmpresa, c.FCodigoFuncContr));
  if (proprio != lista.end()) proprio->second.IndicadorINSS = c.FIndicadorINSS;
}

// ---- eSocial categories -------------------------------------------------------

bool TmoxOProced080::CategeSocialEhContribInd(std::int16_t ACategoria) {
  return (ACategoria >= 700 && ACategoria <= 800) || ACategoria == 902 || ACategoria == 903;
}

bool TmoxOProced080::GetCategeSocialEntreContribuinteIndividual() {
  // Covers the range 700 to 800 alone. CategeSocialEhContribInd also accepts 902 and 903, so the
  // two tests are not interchangeable: 902 is true there and false here.
  const int categoria = Int(Container->FcurFuncionario, kFuncCategESocial);
  return categoria >= 700 && categoria <= 800;
}

// ---- Apportionment ------------------------------------------------------------

void TmoxOProced080::CalcularRateio(int ACodigoEvento) {
  // The two groups of prefixes do not overlap, so at most one origin is chosen. For another
  // structure nothing is apportioned, and the base class is not called either.
  const std::string e = GetEstruturaEvento();
  int origem = 0;
  for (const char* s : {"98.02.01", "96.01.01", "98.02.03", "98.02.09", "96.01.06"})
    if (Estrutura(e, s)) origem = 12003;
  for (const char* s : {"98.02.04", "96.01.02"})
    if (Estrutura(e, s)) origem = 12005;
  if (origem == 0) return;
  GerarRateio(ACodigoEvento, origem, false);
  TmoxOProcedBaseImpostos::CalcularRateio(ACodigoEvento);
}
