// Special postings: the 13th-salary advance, profit distribution and
// sharing, health-plan amounts and special net-pay tables, and the netting
// of provision entries against their reversals.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/payroll-records/ControleFerias.h"

using namespace pl;

namespace {

// Turns a worker's calculated events into special accounting entries. A walk over the current
// source, FCurCalculoComp, adds up the rows of certain structure codes, a cap or a split is
// applied, and the amount goes into FValorLcto with a table code in FCodigoTabCtb before
// Contabiliza posts it. The posting methods share those two fields, so both must be settled before
// that call. The source can be switched, as the apportionment code does, without touching the
// walks. Provision entries work by position instead: LimparArrays empties the position arrays and
// VerificarContasCtbProvisao offsets the pairs found through them.
bool Comeca(const std::string& s, const char* prefixo) { return s.rfind(prefixo, 0) == 0; }

// Structures 01.03.03 to 01.03.15: collective-agreement differences.
bool EhDissidio(const std::string& e) {
  if (!Comeca(e, "01.03.") || e.size() != 8) return false;
  const int n = std::atoi(e.c_str() + 6);
  return n >= 3 && n <= 15;
}

// Structures 97.09.01 to 97.09.06: health-plan amounts.
bool EhPlanoSaude(const std::string& e) {
  return Comeca(e, "97.09.0") && e.size() == 8 && e[7] >= '1' && e[7] <= '6';
}

}  // namespace

// Every structure the walks below test: of the period's calculated events
// the run reads only these (the apportioned ones are read whole).
bool contabilizacao::EstruturaDosLancamentosEspeciais(const std::string& e) {
  // A structure tested by a walk must be accepted here too; one added to a walk alone would find
  // no rows among the period's events and leave its amount unchanged.
  static const char* const kIguais[] = {"97.07.01",    "97.02.04", "01.01.06.02", "98.03.06",
                                        "01.01.12.03", "98.03.08", "97.02.06"};
  for (const char* igual : kIguais)
    if (e == igual) return true;
  return EhDissidio(e) || EhPlanoSaude(e) || Comeca(e, "01.01.16.09") || Comeca(e, "04.01");
}

// Walks the current source's events: structure and value.
template <class F>
static void PercorrerEventos(TnClientDataSet* ds, F&& f) {
  // A null source means no calls, so sums built on the walk stay at 0. The walk moves the
  // dataset's own cursor and leaves it at the end, so f must not reposition the same dataset.
  if (!ds) return;
  for (ds->First(); !ds->Eof(); ds->Next()) f(Trim(ds->Fields(0)->AsString()), ds->Fields(1)->AsFloat());
}

double TmoxOContabilizacao::PegarCalculoDissidio() {
  if (FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger() != 1) return 0;
  double soma = 0;
  PercorrerEventos(FCurCalculoComp, [&](const std::string& e, double v) {
    if (EhDissidio(e)) soma += v;
  });
  return soma;
}

double TmoxOContabilizacao::PegarCalculoLiquidoFerias() {
  const int tipo = FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger();
  if (tipo == 20 || tipo == 21 || tipo == 23) return 0;
  double r = 0;
  // The flag records the hit, not the value, so the first 97.07.01 row counts even when it holds
  // 0, and later ones are ignored.
  bool achou = false;
  PercorrerEventos(FCurCalculoComp, [&](const std::string& e, double v) {
    if (!achou && e == "97.07.01") {
      r = v;
      achou = true;
    }
  });
  return r;
}

// The key comes from FParams, so the company and contract there must already be those of the
// worker being posted. Without a receipt dataset the answer is false.
bool TmoxOContabilizacao::TemReciboFerias() const {
  return FCurReciboFerias && FCurReciboFerias->FindKey({FParams->ParamByName("pCodigoEmpresa").Value(),
                                                        FParams->ParamByName("pCodigoFuncContr").Value()});
}

namespace {
// The value of the last net-pay row (structures beginning with 01.01.16.09).
template <class Percorrer>
double Liquido(Percorrer&& percorrer) {
  // Later rows overwrite earlier ones, so the result depends on the order of the source. With no
  // such row it stays 0, which caps a positive amount in the callers at 0.
  double liquido = 0;
  percorrer([&](const std::string& e, double v) {
    if (Comeca(e, "01.01.16.09")) liquido = v;
  });
  return liquido;
}
}  // namespace

double TmoxOContabilizacao::PegarCalculo13Adiantamento() {
  const int tipo = FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger();
  if (tipo == 20 || tipo == 21 || tipo == 23) return 0;
  const double liquidoFerias = TemReciboFerias() ? PegarCalculoLiquidoFerias() : 0;
  auto percorrer = [&](auto&& f) { PercorrerEventos(FCurCalculoComp, f); };
  double liquido = Liquido(percorrer);
  double adto = 0;
  percorrer([&](const std::string& e, double v) {
    if (Comeca(e, "04.01")) adto += v;
    if (e == "97.02.04") adto -= v;
  });
  // A positive vacation net replaces net pay as the cap. With 04.01 rows adding up to 600 and a
  // 97.02.04 row of 100 the advance is 500; a vacation net of 700 returns 500, one of 400 returns
  // 400.
  if (liquidoFerias > 0) liquido = liquidoFerias;
  return std::min(liquido, adto);
}

double TmoxOContabilizacao::PegarCalculoLucro() {
  if (FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger() == 10) return 0;
  auto percorrer = [&](auto&& f) { PercorrerEventos(FCurCalculoComp, f); };
  const double liquido = Liquido(percorrer);
  double lucro = 0;
  percorrer([&](const std::string& e, double v) {
    if (e == "01.01.06.02") lucro += v;
    if (e == "98.03.06") lucro -= v;
  });
  // Net pay is the ceiling: a profit of 1000 less 150 is 850, but net pay of 800 returns 800.
  // There is no floor, so deductions above the profit give a negative result.
  return std::min(liquido, lucro);
}

double TmoxOContabilizacao::PegarCalculoPLR() {
  if (FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger() == 12) return 0;
  auto percorrer = [&](auto&& f) { PercorrerEventos(FCurCalculoComp, f); };
  const double liquido = Liquido(percorrer);
  double plr = 0;
  percorrer([&](const std::string& e, double v) {
    if (e == "01.01.12.03") plr += v;
    if (e == "98.03.08" || e == "97.02.06") plr -= v;
  });
  return std::min(liquido, plr);
}

double TmoxOContabilizacao::PegarValorPlanoSaude() {
  double soma = 0;
  PercorrerEventos(FCurCalculoComp, [&](const std::string& e, double v) {
    if (EhPlanoSaude(e)) soma += v;
  });
  return soma;
}

// Sets FCodigoTabCtb from the given calculation type and the contract type on the current row of
// FCurFuncPerCalculo. Without a current row the contract type stays empty and takes the third
// choice. The argument need not be the period's own type: the special postings pass 20, 10 or 12
// to reach their tables.
void TmoxOContabilizacao::VerifTabLiquido(int tipoCalc) {
  std::string tipoContr;
  if (FCurFuncPerCalculo && !FCurFuncPerCalculo->IsEmpty() && !FCurFuncPerCalculo->Eof())
    tipoContr = Trim(FCurFuncPerCalculo->Fields(4)->AsString());
  const bool c0408 = tipoContr == "04" || tipoContr == "08";
  const bool c99 = tipoContr == "99";
  // For type 10, contract type 08 gives 1004, 99 gives 1007 and others 1005. In the last branch
  // the third value is FCodigoTabCtb itself, so a code set earlier survives.
  auto escolher = [&](int a0408, int a99, int outros) { FCodigoTabCtb = c0408 ? a0408 : c99 ? a99 : outros; };
  if (tipoCalc == 21 || tipoCalc == 23)
    escolher(1006, 1008, 1006);
  else if (tipoCalc == 20)
    escolher(1012, 1013, 1012);
  else if (tipoCalc == 15)
    escolher(1009, 1009, 1009);
  else if (tipoCalc == 10 || tipoCalc == 12)
    escolher(1004, 1007, 1005);
  else if (tipoCalc == 8)
    escolher(1011, 1010, 1010);
  else
    escolher(1001, 1007, FCodigoTabCtb);
}

void TmoxOContabilizacao::Contabiliza13Adiantamento() {
  FValorLcto13AdtoFerias = FValorLcto13AdtoCalculo = 0;
  FValorLcto = PegarCalculo13Adiantamento();
  if (TemReciboFerias()) {
    const double v = PegarCalculoLiquidoFerias();
    // A positive vacation net has already capped FValorLcto, so the amount then goes whole to the
    // vacation part: 500 against 700 puts 500 there. This branch serves a vacation net of 0 or
    // less: 500 against 0 puts 500 in the calculation part.
    if (FValorLcto > v) {
      FValorLcto13AdtoCalculo = FValorLcto - v;
      FValorLcto13AdtoFerias = v;
    } else {
      FValorLcto13AdtoFerias = FValorLcto;
    }
  } else {
    FValorLcto13AdtoCalculo = FValorLcto;
  }
  VerifTabLiquido(20);
  Contabiliza();
}

void TmoxOContabilizacao::ContabilizaDistribuicaoLucro() {
  FValorLctoDistribuicaoLucro = FValorLcto = PegarCalculoLucro();
  VerifTabLiquido(10);
  Contabiliza();
}

void TmoxOContabilizacao::ContabilizaPLR() {
  FValorLctoPLR = FValorLcto = PegarCalculoPLR();
  VerifTabLiquido(12);
  Contabiliza();
}

// The totals accumulate because several rows can share an expense type. Types 4 to 6 are the
// vacation twins of 1 to 3; a type outside 1 to 6 adds to no total but is still posted.
void TmoxOContabilizacao::ContabilizaPlanoSaudeValor(int codigoTabCtb, int tipoDespesa, double valor) {
  FCodigoTabCtb = codigoTabCtb;
  FValorLcto = valor;
  switch (tipoDespesa) {
    case 1:
      FValorLctoPlanoSaudeAdesao += valor;
      break;
    case 2:
      FValorLctoPlanoSaudeMensalidade += valor;
      break;
    case 3:
      FValorLctoPlanoSaudeOutros += valor;
      break;
    case 4:
      FValorLctoPlanoSaudeAdesaoFerias += valor;
      break;
    case 5:
      FValorLctoPlanoSaudeMensalidadeFerias += valor;
      break;
    case 6:
      FValorLctoPlanoSaudeOutrosFerias += valor;
      break;
    default:
      break;
  }
  Contabiliza();
}

void TmoxOContabilizacao::ContabilizaPlanoSaude() {
  // Zeroed before the early return, so a worker without plan data does not keep the amounts of the
  // one before.
  FValorLctoPlanoSaudeAdesao = FValorLctoPlanoSaudeMensalidade = FValorLctoPlanoSaudeOutros = 0;
  FValorLctoPlanoSaudeAdesaoFerias = FValorLctoPlanoSaudeMensalidadeFerias =
      FValorLctoPlanoSaudeOutrosFerias = 0;
  if (!FCurPlanoSaude) return;
  const double total = RoundValorTruncate(RoundValorTruncate(PegarValorPlanoSaude(), 2), 2);
  double lancado = 0;
  // These live outside the loop: a row without CODIGOTABCTB has value 0 and keeps the code and
  // type of the row before, so it can still carry the remainder if it is the last. While codigo is
  // -1 nothing is posted.
  int codigo = -1, tipo = 0;
  const int empresa = FCurPeriodoCalculo->Fields(ixCodigoEmpresa)->AsInteger();
  TnClientDataSet& ps = *FCurPlanoSaude;
  ps.SetRange({empresa, FCodigoFuncContr}, {empresa, FCodigoFuncContr});
  const TDateTime compet = Param("pCompet").AsDateTime();
  ps.First();
  while (!ps.Eof()) {
    double valor = 0;
    if (!ps.FieldByName("CODIGOTABCTB")->IsNull()) {
      valor = ps.FieldByName("VALOR")->AsFloat();
      codigo = ps.FieldByName("CODIGOTABCTB")->AsInteger();
      const int despesa = ps.FieldByName("TIPODESPESA")->AsInteger();
      if (ps.FieldByName("DATAINICIALFERIAS")->IsNull()) {
        if (despesa >= 1 && despesa <= 3) tipo = despesa;
      } else {
        // The value is shared out by days: 300 over 30 vacation days, 10 of them in the period,
        // gives 100. The type then moves up by 3 to reach the vacation totals.
        TControleFerias f(ps.FieldByName("DATAINICIALFERIAS")->AsDateTime(),
                          ps.FieldByName("DATAFINALFERIAS")->AsDateTime(),
                          ps.FieldByName("DATAABONO")->AsDateTime(), ps.FieldByName("DIASFERIAS")->AsFloat(),
                          ps.FieldByName("DIASABONO")->AsFloat(), compet, EndOfTheMonth(compet));
        // No vacation days gives a share of 0, never a failure.
        valor = Dividir(valor, f.DiasFerias()) * f.DiasFeriasNoPeriodo();
        if (despesa >= 1 && despesa <= 3) tipo = despesa + 3;
      }
    }
    valor = RoundValorTruncate(valor, 2);
    lancado += valor;
    // Cuts the excess from the row that causes it. With a total of 100 and rows of 60 and 50,
    // lancado reaches 110, d is 10, the second row becomes 40 and lancado goes back to 100.
    if (total - lancado < 0) {
      const double d = std::fabs(total - lancado);
      valor = RoundValorTruncate(valor - d, 2);
      lancado = RoundValorTruncate(lancado - d, 2);
    }
    // The cursor moves before the posting because Eof is what reveals the last row, which takes
    // any shortfall: rows of 60 and 30 against 100 post 60 and 40. The row's fields have all been
    // read by now.
    ps.Next();
    if (ps.Eof()) valor += RoundValorTruncate(total - lancado, 2);
    if (codigo != -1) ContabilizaPlanoSaudeValor(codigo, tipo, valor);
  }
}

bool TmoxOContabilizacao::ComplementarPagaEmRescisao() const {
  const int tipo = FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger();
  if ((tipo != 7 && tipo != 9) || !FCurEventosDissidioRescisao) return false;
  const int empresa = FCurPeriodoCalculo->Fields(ixCodigoEmpresa)->AsInteger();
  return FCurEventosDissidioRescisao->FindKey({empresa, FCodigoFuncContr}) &&
         FCurEventosDissidioRescisao->FieldByName("EVENTOS")->AsInteger() > 0;
}

// Posts the FValorLcto already set by the caller under table 1014, then leaves 1000 in
// FCodigoTabCtb rather than the code it held before.
void TmoxOContabilizacao::ContabilizarComplDemitidoPagoResc() {
  if (!ComplementarPagaEmRescisao()) return;
  FCodigoTabCtb = 1014;
  Contabiliza();
  FCodigoTabCtb = 1000;
}

// -1 marks a table code without an entry, since 0 is a valid position.
void TmoxOContabilizacao::LimparArrays() {
  FContaCtb1500.fill(-1);
  FContaCtb1600.fill(-1);
}

void TmoxOContabilizacao::VerificarContasCtbProvisao() {
  for (int i = 0; i < 17; ++i) {
    // The first nine columns of FPosicoes hold codes counted from 1501 and the other eight codes
    // counted from 1601, so 1503 is index 2. A code below its base would wrap round to a huge
    // index.
    auto posicao = [&](int codigo) {
      return i < 9 ? FContaCtb1500[static_cast<std::size_t>(codigo - 1501)]
                   : FContaCtb1600[static_cast<std::size_t>(codigo - 1601)];
    };
    const int a = posicao(FPosicoes[0][static_cast<std::size_t>(i)]);
    const int b = posicao(FPosicoes[1][static_cast<std::size_t>(i)]);
    if (a < 0 || b < 0) continue;
    TContabilizaLctCtb& ea = FCtb->GetLctCtb(a);
    TContabilizaLctCtb& eb = FCtb->GetLctCtb(b);
    if (ea.Count() != 0 || eb.Count() != 0) continue;
    // Equality is judged in cents, so 100.001 and 100.004 cancel out and both get the key.
    // Otherwise the larger entry keeps the difference: 100 against 30 leaves 70, and the entry of
    // 30 is marked.
    if (RoundValor(ea.ValorLcto, 2) == RoundValor(eb.ValorLcto, 2)) {
      FCtb->SetChave(a, "Continua");
      FCtb->SetChave(b, "Continua");
    } else if (ea.ValorLcto > eb.ValorLcto) {
      ea.ValorLcto -= eb.ValorLcto;
      FCtb->SetChave(b, "Continua");
    } else {
      eb.ValorLcto -= ea.ValorLcto;
      FCtb->SetChave(a, "Continua");
    }
  }
}
