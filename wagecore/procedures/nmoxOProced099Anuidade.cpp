// Procedure 099: the seniority annuities 5054 and 5055 and the leave days
// that move the annuity start date.
#include <optional>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProced099.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced099Apoio.h"

using namespace proced099;
using namespace campos_cursor;

namespace {

constexpr int fnCodigoSind = 3, fnDataAdm = 4;
constexpr int kTipoAnuidadeValor = 2;

// Where the rule row was found. It decides the start date in LerRegra and the field names written
// to the calculation memory.
enum TOrigemAnuidade { oaFuncionario, oaEmpresa, oaSindicato };

// The annuity rule row chosen for the employee.
struct TRegraAnuidade {
  TOrigemAnuidade Origem = oaFuncionario;
  pl::TDateTime Inicio = 0;
  double Perc = 0, PercOutra = 0;
  int Anos = 0, AnosOutra = 0, Consid = 0, Regra = 0, Tipo = 0;
};

// The data set must already stand on the wanted row, which the Localizar calls in BuscarRegra see
// to. INICIOANUIDADE is read only from the employee's own row; under a company or union row the
// count starts at the admission date.
TRegraAnuidade LerRegra(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds, TOrigemAnuidade origem) {
  TRegraAnuidade r;
  r.Origem = origem;
  if (origem == oaFuncionario) {
    r.Inicio = CampoData(ds, "INICIOANUIDADE");
  } else {
    r.Inicio = container_linhas::Data(c.FcurFuncionario, fnDataAdm);
    // A zero date in the employee row means no admission date there, so the container's
    // FDataAdmFunc takes its place.
    if (r.Inicio == 0) r.Inicio = c.FDataAdmFunc;
  }
  r.Perc = Campo(ds, "PERCANUIDADE");
  r.PercOutra = Campo(ds, "PERCANUIDADEOUTRA");
  r.Anos = CampoInt(ds, "NUMEROANOS");
  r.AnosOutra = CampoInt(ds, "NUMEROANOSOUTRA");
  r.Consid = CampoInt(ds, "CONSIDANUIDADE");
  r.Regra = CampoInt(ds, "REGRAENTREANUIDADES");
  r.Tipo = CampoInt(ds, "TIPOANUIDADE");
  return r;
}

// The first of the employee's, the company's and the union's rows; the
// union's only of the annuity kind by amount when `sindicatoSoPorValor`.
std::optional<TRegraAnuidade> BuscarRegra(TCalculoContainer& c, bool sindicatoSoPorValor) {
  const pl::Variant emp(c.FCodigoEmpresa), contr(c.FCodigoFuncContr);
  // The first row found wins whatever its kind: an employee row that is not by amount hides the
  // company's and the union's, and Anuidade then pays nothing.
  if (container_busca::Localizar(c.FcurFuncAnuidade, {emp, contr}))
    return LerRegra(c, c.FcurFuncAnuidade, oaFuncionario);
  if (container_busca::Localizar(c.FcurEmpresaAnuidade, {emp})) return LerRegra(c, c.FcurEmpresaAnuidade, oaEmpresa);
  const int sind = container_linhas::Int(c.FcurFuncionario, fnCodigoSind);
  if (container_busca::Localizar(c.FcurSindicatoAnuidade, {pl::Variant(sind)})) {
    TRegraAnuidade r = LerRegra(c, c.FcurSindicatoAnuidade, oaSindicato);
    if (!sindicatoSoPorValor || r.Tipo == kTipoAnuidadeValor) return r;
  }
  return std::nullopt;
}

const char* NomeCampo(TOrigemAnuidade o) {
  switch (o) {
    case oaFuncionario: return "Campo Funcionário Anuidade";
    case oaEmpresa: return "Campo Empresa Anuidade";
    default: return "Campo Sindicato Anuidade";
  }
}

// The two dates that bound the count of years. DataAnuidade already includes the leave days, and
// DataFinal may have been moved back to the end of the previous month.
struct TContagem {
  pl::TDateTime DataAnuidade = 0;  // A
  pl::TDateTime DataFinal = 0;     // F
  int Anuidades = 0;               // N
};

}  // namespace

int TmoxOProced099::CalcularDiasAfastamento(pl::TDateTime ADataInicial) {
  return Container->CalcularDiasAfastamento(ADataInicial);
}

void TmoxOProced099::Anuidade(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  std::optional<TRegraAnuidade> regra;
  // Event 5054 depends on the company's annuity system: 1 values leave days instead, 2 goes on to
  // the count below, and other values leave the results untouched. Event 5055 skips this test.
  if (ACodigoEvento == 5054) {
    const int sistema = c.SistemaAnuidadeEmpresa(c.FCodigoEmpresa);
    if (sistema == 1) {
      AnuidadeDiasLicenca();
      return;
    }
    if (sistema != 2) return;
  }
  regra = BuscarRegra(c, ACodigoEvento == 5054);
  if (!regra || regra->Tipo != kTipoAnuidadeValor) return;
  const TRegraAnuidade& r = *regra;
  // A row without years per annuity pays nothing (and divides by nothing).
  if (r.Anos < 1) return;
  // Only 5055 divides by AnosOutra, so a zero there must not stop 5054.
  if (ACodigoEvento == 5055 && r.AnosOutra < 1) return;

  const bool mem = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const std::string campo = NomeCampo(r.Origem);
  // Gives back the id of the new memory line, which serves as parent of its detail lines, or 0
  // with the memory off, so the calls below need no test of their own.
  const auto linha = [&](const std::string& texto, double valor, int pai, int tpVlr = pl::tnMCTpValor) {
    return mem ? m.AddMemCalc(ACodigoEvento, texto, valor, 0, pai, tpVlr) : 0;
  };

  TContagem k;
  const int dias = CalcularDiasAfastamento(r.Inicio);
  // Leave days push the start forward and so do not count towards an annuity: a start on 01/01
  // with 30 days of leave becomes 31/01.
  k.DataAnuidade = r.Inicio + dias;
  k.DataFinal = c.FDataFinal;
  // TDateTime counts days, so the first of the month less 1 is the last day of the month before: a
  // period ending on 31/05 counts up to 30/04.
  if (r.Consid == 2) k.DataFinal = pl::StartOfTheMonth(c.FDataFinal) - 1;
  // Both operands are integers, so an unfinished group of years is dropped: 7 years with Anos 2
  // give 3. A start later than the final date can make this negative, hence the floor of 0.
  int n = static_cast<int>(pl::TimeStampDiff(pl::tsiYear, k.DataAnuidade, k.DataFinal)) / r.Anos;
  if (n < 0) n = 0;
  const int pai = m.IdEvento;
  const int idData = linha("Data Anuidade", k.DataAnuidade, pai, pl::tnMCTpData);
  if (dias > 0) linha("Dias Afastamento", dias, idData);
  linha(r.Origem == oaFuncionario ? "Campo Funcionário Anuidade (Início Anuidade)" : "Data Admissão", r.Inicio, idData,
        pl::tnMCTpData);
  linha("Data Final Anuidade", k.DataFinal, pai, pl::tnMCTpData);
  const int idN = linha("Nº Anuidades", n, pai);
  linha("Fórmula: Diferança Anos (Data Anuidade, Data Final Anuidade) / " + campo + " (Número Anos)", 0, idN);
  // The cap also changes event 5055, because its second count starts where these n annuities end.
  if (r.Regra >= 6 && r.Regra <= 10) {
    if (n > 1) n = 1;
    linha(campo + " (Regra Entre Anuidades) entre (6,7,8,9,10) e (Nº Anuidades > 1)", 0, pai);
    linha("Nº Anuidades", n, pai);
  }
  k.Anuidades = n;

  // Only rows of the kind by amount get this far, so Perc holds an amount and the value is a plain
  // product: 50 with 3 annuities gives 150.
  double base = r.Perc, refer = n;
  if (ACodigoEvento == 5055) {
    // The second count starts after the years used by the first. With 12 years, Anos 5 and
    // AnosOutra 2, n = 2 leaves 2 years and no = 1; with n capped at 1, 7 years remain and no = 3.
    const pl::TDateTime outra = pl::TimeStampAdd(pl::tsiYear, static_cast<std::int64_t>(r.Anos) * n, k.DataAnuidade);
    int no = static_cast<int>(pl::TimeStampDiff(pl::tsiYear, outra, k.DataFinal)) / r.AnosOutra;
    if (no < 0) no = 0;
    const int idB = linha("Data Anuidade Outra", outra, pai, pl::tnMCTpData);
    linha("Data Anuidade", k.DataAnuidade, idB, pl::tnMCTpData);
    linha("Nº Anuidades * " + campo + " (Número Anos)", static_cast<double>(r.Anos) * n, idB);
    const int idNO = linha("Nº Anuidades Outra", no, pai);
    linha("Fórmula: Diferança Anos (Data Anuidade Outra, Data Final Anuidade) / " + campo + " (Número Anos Outra)", 0,
          idNO);
    base = r.PercOutra;
    refer = no;
  }
  SetResultadoBase(base);
  SetResultadoReferencia(refer);
  SetResultadoValor(base * refer);
  if (mem) {
    SetFormulaBase(campo + (ACodigoEvento == 5054 ? " (Valor Anuidade)" : " (Valor Anuidade Outra)"));
    SetCalculoBase(pl::FloatToStr(base));
    SetFormulaValor("Bs Calc * Referência");
    SetCalculoValor(pl::FloatToStr(base) + " * " + pl::FloatToStr(refer));
  }
}

// Annuity system 1: the medical-leave days of the period valued at the
// salary's hourly rate.
void TmoxOProced099::AnuidadeDiasLicenca() {
  TCalculoContainer& c = *Container;
  const pl::TDateTime di = c.FDataInicial, df = c.FDataFinal;
  int dias = 0;
  container_linhas::PercorrerFuncionario(c, c.FcurAfastamento, [&](pl::TnClientDataSet&) {
    // The fields are read through the container's cursor and not the lambda's argument, so this
    // relies on PercorrerFuncionario moving that same cursor.
    const int n = CampoInt(c.FcurAfastamento, "DIASLICMEDICA");
    if (n <= 0) return;
    const pl::TDateTime inicio = CampoData(c.FcurAfastamento, "DATAAFAST");
    const pl::TDateTime fim = inicio + n;
    // A leave of 15 days starting on day 10 gives fim = day 25; in a period ending on day 30 all
    // 15 days count.
    if (inicio >= di && inicio <= df)
      dias += fim > df ? container_linhas::Diferenca(inicio, df) : n;
    else if (fim >= di && fim <= df)
      dias += container_linhas::Diferenca(di, fim);
  });
  double cargaDiaria = 0;
  // The second search uses the schedule code of the row found by the first, so the order matters.
  // If either fails, cargaDiaria stays 0 and so does the value.
  if (container_busca::Localizar(c.FcurFuncEscala, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}) &&
      container_busca::Localizar(c.FcurEscala, {pl::Variant(CampoInt(c.FcurFuncEscala, "CODIGOESCALA"))}))
    cargaDiaria = Campo(c.FcurEscala, "CARGAHORDIARIA");
  const double base = dias * cargaDiaria;
  // The rate comes from the bases of event 5002, not of the annuity event. With 10 days, a daily
  // load of 8 and a rate of 15, the base is 80 and the value 1200.
  const double refer = GetTotalTipoBase(5002, 0, tbValoresHora);
  SetResultadoBase(base);
  SetResultadoReferencia(refer);
  SetResultadoValor(refer * base);
}
