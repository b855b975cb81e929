/*
 * Chooses the annuity method for an event and carries out the table method. A table code is looked
 * up first, then FListaAnuidade is filled from the employee's history or, failing that, from the
 * table items whose window holds the service time. The entry that matches the event's structure is
 * copied into FDadoAnuidade, and the reference, base, situation, proportion and limit steps then
 * work on that copy in a fixed order. The window helpers read the current row of the table cursor
 * but search its clone, so a walk over the table keeps its place. The list lasts for one event.
 */
#include "wagecore/procedures/nmoxOProced009.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"

using campos_cursor::Campo;
using campos_cursor::CampoData;
using campos_cursor::CampoInt;
using campos_cursor::CampoTextoLimpo;
using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

// These numbers are column positions, read by index, so they must follow the field order of the
// cursors they are used on.
constexpr int cfgCodigoAnuidade = 23, cfgAnuidadeTempoServico = 25, cfgPagAfastMensalista = 29;
constexpr int sinCodigoAnuidade = 88, sinAnuidadeTempoServico = 89;
constexpr int fnDataNasc = 7;
constexpr int feEstrut = 2, feDataInicialFerias = 4, feDataFinalFerias = 7;
constexpr int escCargaHorMensal = 2;
// Added to the years of the window bounds: 3 years and 1 month is held as 1902 and 1. A service
// time compared with a bound must carry the same offset.
constexpr int kAnoBase = 1899;

const char* const kAnuidadeIndefinida = "Anuidade Indefinida. Verifique a estrutura utilizada nas anuidades.";

// A column that the data set does not have counts as null, just like an empty one.
bool Nulo(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f == nullptr || f->IsNull();
}

// Columns of the annuity table and its clone through their field map.
TMapTabelaAnuidade& Mapa(pl::TnClientDataSet& t) { return t.Map<TMapTabelaAnuidade>(); }
// Missing and null columns give 0. Plain integer columns are read directly; the wider integer
// types and the other column types go through the general conversion.
int Int(const pl::MapField& f) {
  const pl::TField* c = f.Field();
  if (c == nullptr || c->IsNull()) return 0;
  const pl::TFieldType t = c->DataType();
  if (pl::IsIntegerFieldType(t) && t != pl::ftLargeint && t != pl::ftLongWord) return c->AsInteger();
  return campos_cursor::ValorInt(c);
}
double Num(const pl::MapField& f) { return campos_cursor::ValorNum(f.Field()); }
pl::TDateTime Dt(const pl::MapField& f) { return campos_cursor::ValorData(f.Field()); }
std::string Txt(const pl::MapField& f) { return pl::Trim(campos_cursor::ValorTexto(f.Field())); }

// Years and months in the encoded form, as one ordered number.
int Meses(const TnQuantidade& q) { return q.QtdAnos * 12 + q.QtdMes; }

// The bars keep the parts apart: company 1 with contract 23 gives "1|23|2" for annuity 2, which
// cannot collide with company 12 and contract 3.
std::string Chave(int empresa, int contrato, int anuidade) {
  return std::to_string(empresa) + "|" + std::to_string(contrato) + "|" + std::to_string(anuidade);
}

}  // namespace

// ---- Method choice ------------------------------------------------------------------------------

bool TmoxOProced009::ExecutarInterno(int ACodigoEvento) {
  // A system other than 1 or 2 calculates nothing and returns false, but the common steps after
  // the switch still run.
  TCalculoContainer& c = *Container;
  bool r = false;
  switch (c.SistemaAnuidadeEmpresa(c.FCodigoEmpresa)) {
    case 1:
      r = ExecutarNovo(ACodigoEvento);
      break;
    case 2:
      r = ExecutarAntigo(ACodigoEvento);
      break;
    default:
      break;
  }
  IntegraValorAcrescentar(ACodigoEvento);
  if (!HeBaseProced90(ACodigoEvento)) CalcularPropFerias(ACodigoEvento);
  // Tested last, so it sees the value left by the steps above; an event worth nothing keeps no
  // base.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return r;
}

// ---- Table method -------------------------------------------------------------------------------

bool TmoxOProced009::ExecutarNovo(int ACodigoEvento) {
  // Returns false only when the service time was already paid with the vacation. Otherwise it
  // returns true, even when no annuity fits the event.
  TCalculoContainer& c = *Container;
  FDadoAnuidade.Inicializar();
  FCodigoAnuidade = PegaTabelaAnuidade();
  // Having no table is not the end: history rows that carry their own percentage without naming a
  // table can still fill the list, so only the results are cleared here.
  if (FCodigoAnuidade == 0) {
    SetResultadoValor(0);
    SetResultadoBase(0);
    SetResultadoReferencia(0);
  }
  if (TempoServicoPagoNasFerias()) return false;
  const std::string estrutura = GetEstruturaEvento();
  FPrefixo = estrutura.substr(0, 8);
  if (!FListaAnuidade) FListaAnuidade = std::make_unique<std::map<std::string, TnAnuidade>>();
  // The list and the month table live for this event only, also when an
  // error escapes.
  struct TLiberar {
    TmoxOProced009& p;
    ~TLiberar() {
      // The pointer is used without a test, so the list has to be created before the guard is.
      p.FListaAnuidade->clear();
      // The month table keeps its room for the next event.
      if (p.FCdsMeses) p.FCdsMeses->CriaClientMes();
    }
  } liberar{*this};

  const TnTipoAnuidade tipo = PegarTipoAnuidade(estrutura);
  // The history comes first and the table is walked only when it settles nothing.
  // GerarPeloHistorico also answers true for a row of situation 0 with the list left empty, and
  // that keeps such an employee from getting an annuity through the table.
  if (!GerarPeloHistorico(c.FCodigoFuncContr, c.FCodigoEmpresa, tipo) && FCodigoAnuidade != 0) {
    auto& t = c.curTabelaAnuidade;
    if (container_busca::Localizar(t, {pl::Variant(FCodigoAnuidade)})) {
      const TnQuantidade servico =
          EncontraQtdAnos(c.FCodigoFuncContr, c.FCodigoEmpresa, ObterDataParaContagemTempoServico(), 0);
      // Without a birth date the month is 0, which equals no payroll month, so the birthday items
      // below are skipped.
      const int mesNasc =
          Data(c.FcurFuncionario, fnDataNasc) != 0 ? pl::MonthOf(Data(c.FcurFuncionario, fnDataNasc)) : 0;
      TMapTabelaAnuidade& m = Mapa(*t);
      // The walk ends at the first row of another code, so it relies on the rows of a table
      // standing together.
      for (; !t->Eof() && Int(m.CodigoAnuidade) == FCodigoAnuidade; t->Next()) {
        FPagamentoHorista = Int(m.PgtoHorista);
        const int anos = Int(m.QTDEAnos), meses = Int(m.QTDMes);
        const TnQuantidade ini = PegarAnuidadeAnterior(anos, meses);
        const TnQuantidade fim = PegarProximoAnuidade(anos, meses);
        // Both ends belong to the window. With items at 1 and 2 years, the first one runs from
        // 1900 and 1 month to 1900 and 12 months, and the second starts at 1901 and 1 month, so
        // the two do not overlap.
        if (Meses(servico) < Meses(ini) || Meses(servico) > Meses(fim)) continue;
        const std::string par = Txt(m.ConsAnuidade) + Txt(m.PagarAnuidade);
        // An item with codes "1" and "3" is taken only in the employee's birth month.
        if (par == "13" && pl::MonthOf(c.FCompet) != mesNasc) continue;
        SalvarListaAnuidade();
      }
    }
  }

  // The key holds one entry per annuity of the employee, and PodeCalcularEvento wants the annuity
  // equal to the number in the structure, so at most one entry gets past the test and results are
  // not overwritten by a second.
  for (const auto& [chave, entrada] : *FListaAnuidade) {
    FDadoAnuidade = entrada;
    if (!PodeCalcularEvento(FDadoAnuidade.Anuidade)) continue;
    // Cleared before the calculators run, so that a mark left by an earlier event is not taken for
    // this one.
    FJaCalculou = false;
    // Reference and base are set before the situation calculators, and the limits come after them
    // because they need both the final base and the value.
    CalculaResultadoReferencia(FDadoAnuidade.Percentual);
    CalculaResultadoBase(ACodigoEvento);
    const std::string& p = FPrefixo;
    CalculaNormal(ACodigoEvento, p, FDadoAnuidade.TipoAnuidade);
    CalculaFerias(ACodigoEvento, p);
    CalculaAfastamento(ACodigoEvento, p);
    CalculaAdiant13(ACodigoEvento, p);
    Calcula13Integral(ACodigoEvento, p);
    Calcula13Maternidade(ACodigoEvento, p);
    Calcula13ProporcRescisao(ACodigoEvento, p);
    Calcula13IndenRescisao(ACodigoEvento, p);
    CalculaProp13MaterRescisao(ACodigoEvento, p);
    CalculaAPP(ACodigoEvento, p);
    CalcularFeriasSobreAPI(ACodigoEvento, p);
    CalcularAuxDoenca(ACodigoEvento, p);
    CalcularLicMaternidade(ACodigoEvento, p);
    CalcularLicSemRemuneracao(ACodigoEvento, p);
    Calcular13Comp(ACodigoEvento, p);
    CalculaOutras(ACodigoEvento, p);
    AjustarBase(ACodigoEvento, p);
    // This step acts on value entries (type 2) and Limites on percentage entries (type 1), so an
    // entry is never touched by both.
    CalcularResultadoValorProporcionalHorista();
    Limites();
  }
  return true;
}

// The limits are amounts for a full month, scaled by the base over the monthly hours: a minimum of
// 100 with 220 hours and a base of 110 becomes 50. Value entries and entries priced by salary band
// are left alone.
void TmoxOProced009::Limites() {
  if (FDadoAnuidade.TipoAnuidade != 1 || FDadoAnuidade.ConsideraFaixaSalarial == 1) return;
  const double w = PegarCargarMensalReal(FPrefixo) ? GetCargaMensalReal() : GetCargaMensal();
  const double b = GetResultadoBase();
  const double minimo = FDadoAnuidade.ValorMinimo > 0 ? pl::Dividir(FDadoAnuidade.ValorMinimo, w) * b : 0;
  double maximo = 0;
  // The scaled maximum never exceeds the full one: 300 with 220 hours and a base of 264 would give
  // 360 and stays 300. A maximum of 0 means no upper limit.
  if (FDadoAnuidade.ValorMaximo > 0)
    maximo = std::min(pl::Dividir(FDadoAnuidade.ValorMaximo, w) * b, FDadoAnuidade.ValorMaximo);
  const double v = GetResultadoValor();
  // A value of zero is not raised to the minimum, so an event that earned nothing stays at
  // nothing.
  if (v > 0 && minimo > 0 && v < minimo)
    SetResultadoValor(minimo);
  else if (maximo > 0 && v > maximo)
    SetResultadoValor(maximo);
}

bool TmoxOProced009::TempoServicoPagoNasFerias() {
  TCalculoContainer& c = *Container;
  std::string pagar;
  // When the table is not found the text stays empty, which counts as different from "1", so the
  // vacation check still applies.
  if (container_busca::Localizar(c.curTabelaAnuidade, {pl::Variant(FCodigoAnuidade)}))
    pagar = CampoTextoLimpo(c.curTabelaAnuidade, "PAGARANUIDADE");
  return pagar != "1" && GetEstruturaEvento() == "01.01.13.06" && TemPagoTempoServicoFerias();
}

// Searches the vacation events of the employee for the service-time structure and answers true
// when one of those vacations starts or ends inside the payroll period.
bool TmoxOProced009::TemPagoTempoServicoFerias() {
  TCalculoContainer& c = *Container;
  auto& fe = c.FcurFeriasEvento;
  const std::string estrut = "03.01.13.06";
  if (!container_busca::Localizar(
          fe, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut)}))
    return false;
  for (; !fe->Eof() && c.MesmoFuncionario(*fe, 0, 1) && pl::Trim(Texto(fe, feEstrut)) == estrut; fe->Next()) {
    const pl::TDateTime ini = pl::DateOf(Data(fe, feDataInicialFerias)),
                        fim = pl::DateOf(Data(fe, feDataFinalFerias));
    // Times are cut off and both limits are included, so a vacation that starts on the last day of
    // the period counts.
    const auto dentro = [&](pl::TDateTime d) {
      return d >= pl::DateOf(c.FDataInicial) && d <= pl::DateOf(c.FDataFinal);
    };
    if (dentro(ini) || dentro(fim)) return true;
  }
  return false;
}

// ---- Table choice -----------------------------------------------------------------------------

namespace {
bool EhTempoServico(const std::string& estrutura) {
  return estrutura.size() >= 2 && estrutura.compare(estrutura.size() - 2, 2, "06") == 0;
}
}  // namespace

namespace {
int TabelaEmpresa(TCalculoContainer& c, bool tempoServico) {
  if (!container_busca::Localizar(c.FcurCfgEmpresaMox, {pl::Variant(c.FCodigoEmpresa)})) return 0;
  // The namespace is written out because the Int for map fields, declared in this unnamed
  // namespace, hides the one brought in at file scope.
  return container_linhas::Int(c.FcurCfgEmpresaMox,
                               tempoServico ? cfgAnuidadeTempoServico : cfgCodigoAnuidade);
}
// The union cursor stands on the employee's union.
int TabelaSindicato(TCalculoContainer& c, bool tempoServico) {
  return container_linhas::Int(c.curSindicato, tempoServico ? sinAnuidadeTempoServico : sinCodigoAnuidade);
}
// Takes the code from the row where the search stops, without looking at its dates or situation;
// GerarPeloHistorico applies those tests.
int TabelaFuncHist(TCalculoContainer& c, bool tempoServico) {
  auto& h = c.FcurFuncHistAnuidade;
  if (!container_busca::Localizar(h, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return 0;
  return CampoInt(h, tempoServico ? "CODIGOTEMPOSERVICO" : "CODIGOANUIDADE");
}
}  // namespace

int PegaTabelaAnuidadeFuncionario(TCalculoContainer& c, bool tempoServico) {
  int codigo = TabelaEmpresa(c, tempoServico);
  // A 0 from one source passes the question to the next, whose cursor is searched only then.
  if (codigo == 0) codigo = TabelaSindicato(c, tempoServico);
  if (codigo == 0) codigo = TabelaFuncHist(c, tempoServico);
  return codigo;
}

int TmoxOProced009::PegaTabelaAnuidade() {
  return PegaTabelaAnuidadeFuncionario(*Container, EhTempoServico(GetEstruturaEvento()));
}

int TmoxOProced009::PegaTabelaAnuidadeEmpresa() {
  return TabelaEmpresa(*Container, EhTempoServico(GetEstruturaEvento()));
}

int TmoxOProced009::PegaTabelaAnuidadeSindicato() {
  return TabelaSindicato(*Container, EhTempoServico(GetEstruturaEvento()));
}

int TmoxOProced009::PegaTabelaAnuidadeFuncHist() {
  return TabelaFuncHist(*Container, EhTempoServico(GetEstruturaEvento()));
}

// ---- Annuity history ----------------------------------------------------------------------------

bool TmoxOProced009::GerarPeloHistorico(int ACodigoFuncContr, int ACodigoEmpresa, TnTipoAnuidade ATipo) {
  // True means that the history has decided, either with entries in the list or through a row of
  // situation 0; false sends the caller to the table. An undefined kind raises an exception.
  TCalculoContainer& c = *Container;
  if (ATipo == tnAnuidadeIndefinida) throw pl::Exception(kAnuidadeIndefinida);
  if (!FListaAnuidade) FListaAnuidade = std::make_unique<std::map<std::string, TnAnuidade>>();
  auto& h = c.FcurFuncHistAnuidade;
  // The rows of the employee that fit the periodicity, read in place: the
  // shared history cursor keeps no range nor filter behind.
  if (!container_busca::Localizar(h, {pl::Variant(ACodigoEmpresa), pl::Variant(ACodigoFuncContr)}))
    return !FListaAnuidade->empty();
  const bool tempoServico = ATipo == tnTempoServico;
  for (; !h->Eof() && CampoInt(h, "CODIGOEMPRESA") == ACodigoEmpresa &&
         CampoInt(h, "CODIGOFUNCCONTR") == ACodigoFuncContr;
       h->Next()) {
    const bool semTabela = Nulo(*h, "CODIGOANUIDADE"), semTempo = Nulo(*h, "CODIGOTEMPOSERVICO");
    const int anuidade = CampoInt(h, "ANUIDADE");
    // A row is admitted by the code of its own kind or, when it has neither code, by its annuity
    // number. With both codes empty, ANUIDADE 3 fits an annuity event and ANUIDADE 0 fits service
    // time.
    const bool admitida = tempoServico ? (!semTempo || (anuidade == 0 && semTabela))
                                       : (!semTabela || (anuidade > 0 && semTempo));
    if (!admitida) continue;
    if (pl::DateOf(CampoData(h, "DATAINICIO")) > pl::DateOf(c.FDataInicial)) continue;
    const int situacao = CampoInt(h, "SITUACAO");
    // Situation 0 cancels what the earlier rows put in the list and ends the search; the true
    // result then blocks the table as well.
    if (situacao == 0) {
      RemoveFuncListaAnuidades(ACodigoEmpresa, ACodigoFuncContr);
      return true;
    }
    // Situations other than 0 and 1 count only when the calculation is of type
    // tncfFolhaDissidioColet.
    if (situacao != 1 && c.FCodigoTipoCalc != tncfFolhaDissidioColet) continue;
    auto& t = c.curTabelaAnuidade;
    if (semTabela && semTempo) {
      // Such a row brings its own annuity number, kind and guaranteed percentage. It is saved as
      // adding, so it also counts on top of an entry of the other kind.
      SalvarListaAnuidade(ACodigoFuncContr, ACodigoEmpresa, anuidade, CampoInt(h, "TIPOANUIDADE"),
                          Campo(h, "PERCGARANTIDO"), true, Campo(t, "VALORMINIMO"), Campo(t, "VALORMAXIMO"),
                          CampoInt(t, "CONSIDERAFAIXASALARIAL"), CampoInt(t, "CODIGOFAIXASALARIO"),
                          CampoInt(t, "OPVLRFAIXASALANUIDADE"), Campo(t, "FATORMULTIPLICADOR"));
      continue;
    }
    const int codigo = semTabela ? CampoInt(h, "CODIGOTEMPOSERVICO") : CampoInt(h, "CODIGOANUIDADE");
    if (!container_busca::Localizar(t, {pl::Variant(codigo)})) continue;
    // The service is counted between the dates of the history row, not from the date that the
    // table walk in ExecutarNovo uses.
    const TnQuantidade servico = EncontraQtdAnos(ACodigoFuncContr, ACodigoEmpresa, CampoData(h, "DATAINICIO"),
                                                 CampoData(h, "DATAFIM"));
    TMapTabelaAnuidade& m = Mapa(*t);
    for (; !t->Eof() && Int(m.CodigoAnuidade) == codigo; t->Next()) {
      FPagamentoHorista = Int(m.PgtoHorista);
      const int anos = Int(m.QTDEAnos), meses = Int(m.QTDMes);
      const TnQuantidade ini = PegarAnuidadeAnterior(anos, meses);
      const TnQuantidade fim = PegarProximoAnuidade(anos, meses);
      if (Meses(servico) < Meses(ini) || Meses(servico) > Meses(fim)) continue;
      // Saved as not adding: an item of the same kind as the listed entry is still summed, but one
      // of the other kind does not add its own amount.
      SalvarListaAnuidade(ACodigoFuncContr, ACodigoEmpresa, Int(m.Anuidades), Int(m.TipoAnuidade),
                          Num(m.PercValor), false, Num(m.ValorMinimo), Num(m.ValorMaximo),
                          Int(m.ConsideraFaixaSalarial), Int(m.CodigoFaixaSalario),
                          Int(m.OpvlrFaixaSalAnuidade), Num(m.FatorMultiplicador));
    }
  }
  return !FListaAnuidade->empty();
}

void TmoxOProced009::RemoveFuncListaAnuidades(int ACodigoEmpresa, int ACodigoFuncContr) {
  if (!FListaAnuidade) return;
  // The iterator moves on through the result of erase, because the erased position can no longer
  // be advanced.
  for (auto it = FListaAnuidade->begin(); it != FListaAnuidade->end();) {
    if (it->second.CodigoEmpresa == ACodigoEmpresa && it->second.CodigoFuncContr == ACodigoFuncContr)
      it = FListaAnuidade->erase(it);
    else
      ++it;
  }
}

// ---- The list of annuities ----------------------------------------------------------------------

double TmoxOProced009::PerectToValor(double APercentual) {
  // Takes the value of event 5002 as the salary: 5 percent of 2000 gives 100. Without that event
  // the result is 0.
  TDadosEvento* salario = nullptr;
  const double s = Container->GetEvento(5002, salario) ? salario->Valor : 0;
  return s * APercentual / 100;
}

void TmoxOProced009::SalvarListaAnuidade(int ACodigoFuncContr, int ACodigoEmpresa, int AAnuidade,
                                         int ATipoAnuidade, double APercentual, bool AAdicionar,
                                         double AValorMinimo, double AValorMaximo, int AConsideraFaixa,
                                         int ACodigoFaixa, int AOpcaoVlr, double AFatorMultiplicador) {
  if (!FListaAnuidade) FListaAnuidade = std::make_unique<std::map<std::string, TnAnuidade>>();
  const std::string chave = Chave(ACodigoEmpresa, ACodigoFuncContr, AAnuidade);
  auto it = FListaAnuidade->find(chave);
  if (it == FListaAnuidade->end()) {
    // The first row for a key is stored as it comes, whatever AAdicionar says.
    TnAnuidade a;
    a.CodigoEmpresa = ACodigoEmpresa;
    a.CodigoFuncContr = ACodigoFuncContr;
    a.Anuidade = AAnuidade;
    a.Percentual = APercentual;
    a.TipoAnuidade = ATipoAnuidade;
    a.ValorMinimo = AValorMinimo;
    a.ValorMaximo = AValorMaximo;
    a.ConsideraFaixaSalarial = AConsideraFaixa;
    a.CodigoFaixa = ACodigoFaixa;
    a.OpcaoVlr = AOpcaoVlr;
    a.FatorMultiplicador = AFatorMultiplicador;
    FListaAnuidade->emplace(chave, a);
    return;
  }
  TnAnuidade& a = it->second;
  // Rows of the same kind add up percentages and limits; the band settings and the multiplier stay
  // those of the first row.
  if (a.TipoAnuidade == ATipoAnuidade) {
    a.Percentual += APercentual;
    a.ValorMinimo += AValorMinimo;
    a.ValorMaximo += AValorMaximo;
  } else if (a.TipoAnuidade == 2) {
    if (AAdicionar) {
      // The entry is already an amount, so the percentage is converted before the sum: an entry of
      // 100 plus 5 percent of a salary of 2000 becomes 200.
      a.Percentual += PerectToValor(APercentual);
      a.ValorMinimo += AValorMinimo;
      a.ValorMaximo += AValorMaximo;
    }
  } else {
    // A percentage entry meets a value row and turns into an amount, since the two cannot be
    // summed directly: 5 percent of 2000 is 100, and adding a value of 30 leaves an entry of type
    // 2 with 130 in Percentual.
    double valor = PerectToValor(a.Percentual);
    if (AAdicionar) {
      valor += APercentual;
      a.ValorMinimo += AValorMinimo;
      a.ValorMaximo += AValorMaximo;
    } else {
      a.ValorMinimo = AValorMinimo;
      a.ValorMaximo = AValorMaximo;
    }
    a.Percentual = valor;
    a.TipoAnuidade = 2;
  }
}

void TmoxOProced009::SalvarListaAnuidade() {
  TCalculoContainer& c = *Container;
  // Reads the row on which the table cursor stands, so the caller must have placed it on the
  // wanted item.
  TMapTabelaAnuidade& m = Mapa(*c.curTabelaAnuidade);
  SalvarListaAnuidade(c.FCodigoFuncContr, c.FCodigoEmpresa, Int(m.Anuidades), Int(m.TipoAnuidade),
                      Num(m.PercValor), true, Num(m.ValorMinimo), Num(m.ValorMaximo),
                      Int(m.ConsideraFaixaSalarial), Int(m.CodigoFaixaSalario), Int(m.OpvlrFaixaSalAnuidade),
                      Num(m.FatorMultiplicador));
}

// ---- Item window --------------------------------------------------------------------------------

TnQuantidade TmoxOProced009::PegarAnuidadeAnterior(int AQtdAnos, int AQtdMes) {
  TCalculoContainer& c = *Container;
  TnQuantidade q;
  // With no current item there is nothing to search by, and the lowest bound is returned.
  if (!container_busca::Aberto(c.curTabelaAnuidade) || c.curTabelaAnuidade->Eof())
    return {kAnoBase, 1, false};
  TMapTabelaAnuidade& t = Mapa(*c.curTabelaAnuidade);
  const int codigo = Int(t.CodigoAnuidade);
  const pl::TDateTime inicio = Dt(t.DataInicial);
  // The last item of the table from (years - 1, 0) up to the item itself.
  auto& k = c.ClonecurTabelaAnuidade;
  // The search runs on the clone because the callers are in the middle of a loop over the table
  // cursor itself.
  if (container_busca::Localizar(k, {pl::Variant(codigo)})) {
    TMapTabelaAnuidade& mk = Mapa(*k);
    for (; !k->Eof() && Int(mk.CodigoAnuidade) == codigo; k->Next()) {
      // Only items with the same start date are compared, so that different validities of one
      // table do not mix.
      if (Dt(mk.DataInicial) != inicio) continue;
      const int a = Int(mk.QTDEAnos), m = Int(mk.QTDMes);
      const int chave = a * 12 + m;
      // For an item of 3 years and 6 months, the accepted range goes from 24 to 42 months.
      if (chave < (AQtdAnos - 1) * 12 || chave > AQtdAnos * 12 + AQtdMes) continue;
      // There is no break, so the last row in range wins. With ascending rows that is the item
      // itself: 2 years and 0 months gives 1901 and, after the correction below, month 1.
      q.QtdAnos = a + kAnoBase;
      q.QtdMes = m;
    }
  }
  if (q.QtdAnos == 0) q.QtdAnos = kAnoBase;
  if (q.QtdMes == 0) q.QtdMes = 1;
  return q;
}

TnQuantidade TmoxOProced009::PegarProximoAnuidade(int AQtdAnos, int AQtdMes) {
  TCalculoContainer& c = *Container;
  TnQuantidade q;
  int codigo = 0;
  pl::TDateTime inicio = 0;
  if (container_busca::Aberto(c.curTabelaAnuidade) && !c.curTabelaAnuidade->Eof()) {
    TMapTabelaAnuidade& t = Mapa(*c.curTabelaAnuidade);
    codigo = Int(t.CodigoAnuidade);
    inicio = Dt(t.DataInicial);
  }
  bool achou = false;
  auto& k = c.ClonecurTabelaAnuidade;
  if (codigo != 0 && container_busca::Localizar(k, {pl::Variant(codigo)})) {
    TMapTabelaAnuidade& mk = Mapa(*k);
    // Stops at the first larger item, which is the next one only while the rows come in ascending
    // order.
    for (; !k->Eof() && Int(mk.CodigoAnuidade) == codigo && !achou; k->Next()) {
      if (Dt(mk.DataInicial) != inicio) continue;
      const int a = Int(mk.QTDEAnos), m = Int(mk.QTDMes);
      if (a * 12 + m <= AQtdAnos * 12 + AQtdMes) continue;  // before the item, or the item itself
      q.QtdAnos = a;
      q.QtdMes = m;
      achou = true;
    }
  }
  // The last item of a table has no successor, so its window closes one year after the item and
  // the month is not taken back.
  if (!achou) {
    q.QtdAnos = AQtdAnos + 1;
    q.QtdMes = AQtdMes;
    q.EhUltReg = true;
  }
  // The window has to end one month before the next item: 3 years and 6 months gives 1902 and 5.
  if (q.QtdMes > 0 && !q.EhUltReg) --q.QtdMes;
  q.QtdAnos += kAnoBase;
  // Months run from 1 to 12 in this form, so month 0 borrows from the year: a next item of 2 years
  // and 0 months ends the window at 1900 and 12.
  if (q.QtdAnos > kAnoBase && q.QtdMes == 0) {
    --q.QtdAnos;
    q.QtdMes = 12;
  }
  if (q.QtdAnos == 0) q.QtdAnos = kAnoBase;
  if (q.QtdMes == 0) q.QtdMes = 1;
  return q;
}

// ---- Event and results --------------------------------------------------------------------------

bool TmoxOProced009::PodeCalcularEvento(double AAnuidade) {
  const std::string e = GetEstruturaEvento();
  if (e.size() < 11) return false;
  const std::string g = e.substr(6, 5);
  int p;
  if (g == "13.06")
    p = 0;
  else if (g == "13.01" || g == "13.02" || g == "13.03" || g == "13.04" || g == "13.05")
    p = g[4] - '0';
  else
    return false;
  return p == AAnuidade;
}

void TmoxOProced009::CalculaResultadoReferencia(double APercentual) { SetResultadoReferencia(APercentual); }

void TmoxOProced009::CalculaResultadoBase(int ACodigoEvento) {
  // Three parts are summed. Values of 1200, avos of 600 with a divisor of 12, and references of
  // 120 at an hour value of 10 give 1200 + 50 + 20 = 1270.
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                   pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13()) +
                   GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                       GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60);
}

bool TmoxOProced009::PegarCargarMensalReal(const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  // The real monthly hours apply only to this one structure, and only when both the company
  // setting and the vacation payment type ask for them.
  return AEstrutura == "01.01.13" && Int(c.FcurCfgEmpresaMox, cfgPagAfastMensalista) == 2 &&
         GetTipoPgtoFeriasMensal() == 3;
}

void TmoxOProced009::CalcularResultadoValorProporcionalHorista() {
  TCalculoContainer& c = *Container;
  if (c.GetEhMensalista() || FDadoAnuidade.TipoAnuidade != 2) return;
  // Setting 2 pays the amount in proportion to hours: 100 on a schedule of 220 hours, with 110
  // monthly hours, gives 50. Setting 1 puts the full amount back for "01.01.13", whatever the
  // calculators left; otherwise the value stays.
  if (FPagamentoHorista == 2) {
    const double w = PegarCargarMensalReal(FPrefixo) ? GetCargaMensalReal() : GetCargaMensal();
    const double carga = std::round(container_linhas::Num(c.FcurEscala, escCargaHorMensal));
    SetResultadoValor(pl::Dividir(GetResultadoValor(), carga) * w);
  } else if (FPagamentoHorista == 1 && FPrefixo == "01.01.13") {
    SetResultadoValor(FDadoAnuidade.Percentual);
  }
}

PL_REGISTER_CLASS(TmoxOProced009);
