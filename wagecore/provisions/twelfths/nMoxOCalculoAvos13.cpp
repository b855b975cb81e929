/*
 * Counts the twelfths of the 13th salary of one employee, month by month or, when the contract
 * type asks for it, in days; in that second case the fields named for twelfths hold days. The
 * count resets its totals, copies the leaves into a list, settles from the calculation type how
 * far it may run, counts the maternity leave and then the worked months or days. Accident and
 * military leave and the termination's own switches are applied to the result at the end. A vector
 * with one slot per month records how each one was earned, and the notice months can be appended
 * to it only after the count.
 */
#include "wagecore/provisions/twelfths/nMoxOCalculoAvos13.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/UtilDiasCalculo.h"
#include "wagebase/payroll-records/DiasFaltas.h"

using container_linhas::Bool;
using container_linhas::Data;
using container_linhas::Dias;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::PercorrerFuncionario;
using container_linhas::Texto;

namespace {

// Columns read by position.
enum : int {
  // Leaves.
  afDataAfast = 2,
  afDataTermino = 3,
  afDiasLicMedica = 4,
  afTipoSit = 5,
  afAvoSup15Dias13 = 7,
  afPerde13 = 8,
  // Union.
  sinSomaDiasExtraAviso = 5,
  sinRegraMes13 = 13,
  sinAvosAteDezAdmissao = 65,
  sinDiasMinimos = 82,
  sinEstendeDemissao = 83,
  sinFimAntecipado = 87,
  sinRegraFevereiro = 105,
  // Contract type.
  tcTipoContr = 1,
  tcProporc13Dia = 12,
  tcProporcFeriasDia = 13,
  // Employee.
  funDataNasc = 7,
  funDiaContrExp = 9,
  funDiaProrrogContrExp = 10,
  // Company configuration.
  cfgFolhaHoraDia = 8,
  cfgCalculoFaltas = 16,
  // Termination.
  resDiasAviso = 4,
  resDiasExtra = 5,
  res13MenosAno = 26,
  res13MaisAno = 27,
  resAvisoMenosAno = 28,
  resAvisoMaisAno = 29,
  resDiasAvisoProp = 34,
  resAvisoProp = 35,
  resFimAntecipado = 40,
  // Termination movement.
  rmEstrut = 2,
  rmEvento = 3,
  rmRefer = 6,
  // Absence events of the monthly calculations (with / without competence).
  fEvento = 2,
  fCompet = 3,
  fBase = 4,
  fRefer = 5,
  // Without the competence column, base and reference sit one place earlier than in the group
  // above: 3 and 4 instead of 4 and 5.
  faEvento = 2,
  faBase = 3,
  faRefer = 4,
  // Events, vacation events, vacation receipt, salary.
  evQtdeTempo = 4,
  feEstrut = 2,
  feData = 4,
  rfPaga13 = 10,
  salTipo = 2,
};

bool EstruturaFalta(const std::string& e) { return EhEstruturaFalta13(e); }

int Ano(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  return a;
}
int Mes(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  return m;
}
int Dia(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  return dia;
}
// Numbers months without a gap between years: December gives year * 12 + 12 and the next January
// one more. ContarAvos turns the number back with (n - 1) / 12 for the year and (n - 1) % 12 + 1
// for the month.
int MesAbsoluto(pl::TDateTime d) { return Ano(d) * 12 + Mes(d); }

}  // namespace

// Month m of the count: m of the competence year, m - 12 of the next one.
struct TnMoxOCalculo13::TMes {
  int Numero = 0;
  pl::TDateTime Primeiro = 0;
  pl::TDateTime Ultimo = 0;
  TMes(int m, int ano) : Numero(m) {
    // For m = 14, 13 / 12 adds one year and 13 % 12 + 1 gives 2: February of the next year.
    Primeiro = pl::EncodeDate(ano + (m - 1) / 12, (m - 1) % 12 + 1, 1);
    Ultimo = pl::DateOf(pl::EndOfTheMonth(Primeiro));
  }
  // The time of day is dropped, so a moment during the last day still belongs to the month.
  bool Contem(pl::TDateTime d) const { return d >= Primeiro && pl::DateOf(d) <= Ultimo; }
};

TnMoxOCalculo13::TnMoxOCalculo13(TCalculoContainer* container, TCalculoParametros* parametros)
    : Container(container), FParametros(parametros) {}

TnMoxOCalculo13::~TnMoxOCalculo13() { FCompetenciaAvos13.clear(); }

void TnMoxOCalculo13::Inicializar() {
  // The count adds to these totals with ++ and +=, so a second count on the same object must start
  // from 0.
  FCompetenciaAvos13.clear();
  FAvos13 = FAvos13ComLicMat = FAvos13LicMat = FAvos13LicMatProrrog = 0;
  FAvos13AcidTrab = FAvos13ServMilitar = 0;
  FDiasLicMat = FDiasLicMatProrrog = 0;
  FAvos13API = FAvos13APP = 0;
  FTemAvosLicMatCompet = false;
}

void TnMoxOCalculo13::CarregarAfastamentos() {
  TCalculoContainer& c = *Container;
  // The list is walked again for each month of the count, which spares moving the cursor each
  // time. A Termino of 0 marks a leave without an end date.
  FAfastamentos.clear();
  PercorrerFuncionario(c, c.FcurAfastTempoServ, [&](pl::TnClientDataSet&) {
    TAfastamento a;
    a.Inicio = Data(c.FcurAfastTempoServ, afDataAfast);
    a.Termino = Data(c.FcurAfastTempoServ, afDataTermino);
    a.DiasLicMedica = Int(c.FcurAfastTempoServ, afDiasLicMedica);
    a.Tipo = pl::Trim(Texto(c.FcurAfastTempoServ, afTipoSit));
    a.AvoSup15Dias13 = Bool(c.FcurAfastTempoServ, afAvoSup15Dias13);
    a.Perde13 = pl::Trim(Texto(c.FcurAfastTempoServ, afPerde13)) == "1";
    FAfastamentos.push_back(std::move(a));
  });
}

bool TnMoxOCalculo13::ContagemRescisao() const {
  const TCalculoContainer& c = *Container;
  const int t = c.FCodigoTipoCalc;
  // A provision counts as a termination even when there is no dismissal date, so code behind this
  // test has to expect a date of 0.
  return (c.FDataDemFunc > 0 && (t == tncfRescisao || t == tncfRescisaoCompl)) || c.FCalculandoProvisao ||
         (t == tncfNormal && c.FOpcoesFiltroImpostos > 0);
}

int TnMoxOCalculo13::AnoDaContagem() const {
  const TCalculoContainer& c = *Container;
  // A termination is counted in the year of the dismissal: one in December calculated in a January
  // competence counts the old year. A provision uses the competence year, although
  // ContagemRescisao is true for it.
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  return Ano(rescisao && c.FDataDemFunc > 0 ? c.FDataDemFunc : c.FCompet);
}

int TnMoxOCalculo13::DiasAvisoIndenizado() const {
  TCalculoContainer& c = *Container;
  int dias = Int(c.curRescisao, resDiasAviso);
  // With 30 notice days and 3 extra ones the result is 33 when the union adds them, otherwise 30.
  if (Bool(c.curSindicato, sinSomaDiasExtraAviso)) dias += Int(c.curRescisao, resDiasExtra);
  return dias;
}

void TnMoxOCalculo13::CalcularAvos13() {
  TCalculoContainer& c = *Container;
  pl::TDateTime fim = c.FDataDemFunc;
  if (c.curRescisao) {
    const int diasExp = Int(c.FcurFuncionario, funDiaContrExp);
    pl::TDateTime inicio = FDataInicial;
    int dias = diasExp;
    // A dismissal after the first term is measured against the extension. With a start on 1 March
    // and 45 days, the first term reaches 15 April: a dismissal on 10 April uses the 45 days from
    // 1 March, one on 20 April the extension's days from 15 April.
    if (c.FDataDemFunc > FDataInicial + diasExp) {
      inicio = FDataInicial + diasExp;
      dias = Int(c.FcurFuncionario, funDiaProrrogContrExp);
    }
    fim = c.FDataDemFunc + DiasFimAntecipadoContratoTrab(inicio, c.FDataDemFunc, dias,
                                                         Bool(c.curSindicato, sinFimAntecipado),
                                                         Texto(c.curRescisao, resFimAntecipado),
                                                         Int(c.FcurTipoContrato, tcTipoContr));
  }
  if (FStatusTipoAula == 2 && FDataFinal > 0) fim = FDataFinal;
  // Equal dates mean there is no indemnified span, unless the union's extension later moves the
  // end in CalcularPorMes.
  CalcularAvos13(fim, fim);
}

void TnMoxOCalculo13::CalcularAvos13(pl::TDateTime dataDem, pl::TDateTime dataIniIndenizado) {
  TCalculoContainer& c = *Container;
  Inicializar();
  // Slot 0 is January. The vector grows beyond 12 when the count runs into the next year.
  FCompetenciaAvos13.assign(12, 0);
  CarregarAfastamentos();

  const int mesCompet = Mes(c.FCompet);
  // The union's rule chooses the month of the full count: a number up to 12 names the month
  // itself, 14 accepts February to November and 15 the employee's birthday month. Rule 13 matters
  // for the advance instead. December qualifies under any rule.
  const int regra = Int(c.curSindicato, sinRegraMes13);
  bool avos = false, licenca = false;
  switch (c.FCodigoTipoCalc) {
    case tncfDecTerSal:
    case tncfDecTerSalMesDif:
    case tncfRescisao:
    case tncfRescisaoCompl:
      avos = licenca = true;
      break;
    case tncfDecTerAdiant:
      avos = licenca = regra == 13;
      break;
    case tncfNormal:
    case tncfFolhaApurDifSalRascunhoCalc:
    case tncfFolhaDissidioColet:
    case tncfFolhaCompl:
    case tncfAbonoSal:
      if (mesCompet == 12 || regra == mesCompet || (regra == 14 && mesCompet >= 2 && mesCompet <= 11) ||
          (regra == 15 && mesCompet == Mes(Data(c.FcurFuncionario, funDataNasc)))) {
        avos = licenca = true;
      } else if (c.FCodigoTipoCalc == tncfNormal) {
        // An advance paid with this month's vacation sets just one of the two flags, so the count
        // is still limited to the competence month.
        if (TemAdint13eFeriasMes(0))
          avos = true;
        else if (c.FOpcoesFiltroImpostos > 0)
          avos = licenca = true;
      }
      break;
    case tncfFerias:
    case tncfFeriasColet:
      avos = licenca = Bool(c.curReciboFerias, rfPaga13);
      break;
    default:
      break;
  }
  // ConfigurarMesIniFimParaAvos reads this to stop at the competence month, so it must be set
  // before the counts below.
  FCalcAvosSoFormula = !(avos && licenca);

  // Must come before the main count, whose closing adjustment compares its totals with these
  // maternity twelfths.
  CalcularLicencaMaternidade();
  if (Calcular13Salario(dataDem, dataIniIndenizado) && FAvos13 > 0) {
    // Leaves flagged AvoSup15Dias13 take no days off inside the main count, so their accident and
    // military twelfths can leave the result just here, when the count reports that they should.
    // With 12 twelfths and 2 to remove both totals lose 2, and neither falls below 0.
    const int tirar = FAvos13AcidTrab + FAvos13ServMilitar;
    FAvos13 = std::max(0, FAvos13 - tirar);
    FAvos13ComLicMat = std::max(0, FAvos13ComLicMat - tirar);
  }

  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl ||
      (c.FCodigoTipoCalc == tncfNormal && c.FOpcoesFiltroImpostos > 0 && c.FDataDemFunc != 0)) {
    // Each right has one switch for contracts under a year and one for a year or more. A start on
    // 10 March reaches the year with a final date of 10 March of the next year, not with 9 March.
    // A switch that is off clears the 13th or the notice twelfths independently of the other.
    const bool umAno = c.FDataFinal >= pl::IncYear(FDataInicial, 1);
    if (!Bool(c.curRescisao, umAno ? res13MaisAno : res13MenosAno)) FAvos13 = FAvos13ComLicMat = 0;
    if (!Bool(c.curRescisao, umAno ? resAvisoMaisAno : resAvisoMenosAno)) FAvos13API = 0;
  }
}

// ---- Maternity licence ----------------------------------------------------------------------

void TnMoxOCalculo13::CalcularLicencaMaternidade() {
  const TCalculoContainer& c = *Container;
  for (const TAfastamento& a : FAfastamentos) {
    // Type 26 enters both totals, the general one and that of the extension, so the two must not
    // be added together.
    if (a.AvoSup15Dias13) continue;
    const std::string& t = a.Tipo;
    if (t == "06" || t == "26" || (t == "14" && c.FCodigoTipoCalc != tncfDecTerAdiant))
      FAvos13LicMat += ContarAvos(a, FAvos13LicMat);
    if (t == "26") FAvos13LicMatProrrog += ContarAvos(a, FAvos13LicMatProrrog);
  }
}

int TnMoxOCalculo13::ContarAvos(const TAfastamento& a, int& contadorDias) {
  TCalculoContainer& c = *Container;
  const int ano = AnoDaContagem();
  const int minDias = Int(c.curSindicato, sinDiasMinimos);
  pl::TDateTime inicio = pl::EncodeDate(ano, 1, 1);
  pl::TDateTime fim = pl::EncodeDate(ano, 12, 31);
  // In these cases months after the competence are left out, so a leave that goes on does not
  // bring in twelfths of months still to come.
  if (c.FCalculandoProvisao ||
      ((Int(c.curSindicato, sinRegraMes13) == 14 || c.FCodigoTipoCalc == tncfDecTerAdiant) &&
       Ano(FDataInicial) == ano && !Bool(c.curSindicato, sinAvosAteDezAdmissao)))
    fim = pl::DateOf(pl::EndOfTheMonth(c.FCompet));
  const pl::TDateTime afast = a.Inicio;
  inicio = std::max(inicio, afast);
  // A licence still running counts up to the end of the span.
  if (a.Termino > 0) fim = std::min(fim, a.Termino);

  if (pl::Trim(Texto(c.FcurTipoContrato, tcProporc13Dia)) == "1") {
    // For contracts counted in days the days go straight into the caller's counter through the
    // reference, and the returned 0 keeps the caller's += from adding anything more.
    contadorDias += std::max(0, Dias(inicio, fim));
    return 0;
  }
  const int mesFim = MesAbsoluto(fim);
  // The first month of the leave did not reach the minimum.
  const bool primeiroNaoPago = minDias > pl::EndOfTheMonth(afast) - afast;
  int avos = 0;
  for (int m = MesAbsoluto(inicio); m <= mesFim; ++m) {
    const pl::TDateTime primeiro = pl::EncodeDate((m - 1) / 12, (m - 1) % 12 + 1, 1);
    pl::TDateTime fimMes = pl::DateOf(pl::EndOfTheMonth(primeiro));
    if (c.FDataDemFunc > 0 && c.FDataDemFunc < fimMes) fimMes = pl::DateOf(c.FDataDemFunc);
    // Short months are taken as 30 days. With a minimum of 15, 20 leave days in April leave 10, so
    // the month belongs to the leave; 10 leave days leave 20 and it does not. In a month of 31
    // days with 15 on leave, 16 remain, and it counts only through the rule of the unpaid first
    // month.
    const int n = std::max(30, Dia(fimMes));
    const int f = Dias(std::max(inicio, primeiro), std::min(fim, fimMes));
    if (n - f <= minDias || (primeiroNaoPago && m == mesFim && f >= minDias)) ++avos;
  }
  return avos;
}

// ---- The count --------------------------------------------------------------------------------

bool TnMoxOCalculo13::Calcular13Salario(pl::TDateTime dataDem, pl::TDateTime dataIniIndenizado) {
  TCalculoContainer& c = *Container;
  // These two are reset here because Inicializar leaves them alone.
  FAvos13AuxDoenca = FDiasAuxDoenca = 0;
  bool marca = false;
  if (!FAfastamentos.empty()) CalcularAcidenteServMilitar(marca);

  const TDadosAfast doenca = c.PegarDiasAfastamentoNoAno(3);
  // Either source is enough: the sickness result can turn the mark on but does not clear one set
  // by an accident or military leave.
  if (doenca.Calcular13) marca = true;
  FAvos13AuxDoenca = doenca.AvosAFast;
  FDiasAuxDoenca = doenca.DiasAFast;

  if (pl::Trim(Texto(c.FcurTipoContrato, tcProporc13Dia)) == "1")
    CalcularPorDia();
  else
    CalcularPorMes(dataDem, dataIniIndenizado);
  return marca;
}

void TnMoxOCalculo13::CalcularAcidenteServMilitar(bool& marca) {
  TCalculoContainer& c = *Container;
  const int ano = AnoDaContagem();
  const int minDias = Int(c.curSindicato, sinDiasMinimos);
  const bool porDias = pl::Trim(Texto(c.FcurTipoContrato, tcProporc13Dia)) == "1";
  const bool mensal = (c.FCodigoTipoCalc == tncfNormal || c.FCodigoTipoCalc == tncfDecTerAdiant) &&
                      Mes(c.FCompet) != 12;
  int mesIni = 1, mesFim = 12;
  ConfigurarMesIniFimParaAvos(mesIni, mesFim);
  for (int m = mesIni; m <= mesFim; ++m) {
    const TMes mes(m, ano);
    pl::TDateTime fimMes = mes.Ultimo;
    // A dismissal inside the month shortens it, both for the leave's days and for the days the
    // month has to offer.
    if (c.FDataDemFunc > 0 && c.FDataDemFunc < fimMes) fimMes = pl::DateOf(c.FDataDemFunc);
    const int mesAbs = MesAbsoluto(mes.Primeiro);
    int diasAcid = 0, diasMil = 0;
    for (const TAfastamento& a : FAfastamentos) {
      const pl::TDateTime afast = a.Inicio;
      const pl::TDateTime termino = a.Termino;
      // Takes just leaves that touch this month and have an end date.
      if (MesAbsoluto(afast) > mesAbs || termino == 0 || MesAbsoluto(termino) < mesAbs) continue;
      const std::string& t = a.Tipo;
      if (t != "04" && t != "05") continue;
      if (mensal) marca = a.AvoSup15Dias13;
      pl::TDateTime de = mes.Primeiro;
      // For type 04 the first DiasLicMedica days stay out: an accident on 10 March with 15 such
      // days starts to count on 25 March.
      de = std::max(de, afast + (t == "04" ? a.DiasLicMedica : 0));
      const pl::TDateTime ate = std::min(mes.Ultimo, termino);
      if (porDias) {
        (t == "04" ? FAvos13AcidTrab : FAvos13ServMilitar) += std::max(0, Dias(de, ate));
      } else {
        (t == "04" ? diasAcid : diasMil) += std::max(0, Dias(std::max(de, mes.Primeiro), std::min(ate, fimMes)));
      }
    }
    const int diaFim = Dia(fimMes);
    // The leave takes the month's twelfth when too few days remain and the leave itself reaches
    // the minimum. With a minimum of 15 and 30 days, 16 on leave leave 14 and count; 15 leave 15
    // and do not. In a month cut at day 20, 10 days on leave do not count either, although just 10
    // remain.
    if (diaFim - diasAcid < minDias && diasAcid >= minDias) ++FAvos13AcidTrab;
    if (diaFim - diasMil < minDias && diasMil >= minDias) ++FAvos13ServMilitar;
  }
}

void TnMoxOCalculo13::SomarFaltasRescisao(int& dias, double& tempo) {
  TCalculoContainer& c = *Container;
  PercorrerFuncionario(c, c.curRescisaoMovim, [&](pl::TnClientDataSet&) {
    if (!EstruturaFalta(pl::Trim(Texto(c.curRescisaoMovim, rmEstrut)))) return;
    const double refer = Num(c.curRescisaoMovim, rmRefer);
    // An event that is not found is treated as one measured in days. Days are rounded row by row,
    // so a reference of 1.5 adds 2.
    const bool ehTempo = container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(Int(c.curRescisaoMovim, rmEvento))}) &&
                         Int(c.FCloneCurEvento, evQtdeTempo) == 1;
    if (ehTempo)
      tempo += refer;
    else
      dias += static_cast<int>(std::lround(refer));
  });
}

int TnMoxOCalculo13::DiasDoTempo(double tempo) const {
  TCalculoContainer& c = *Container;
  const bool porDia = pl::Trim(Texto(c.FcurTipoContrato, tcProporc13Dia)) == "1" &&
                      pl::Trim(Texto(c.FcurTipoContrato, tcProporcFeriasDia)) == "1";
  // Leftover time is dropped: at 440 a day, 1000 gives 2 days. The time must therefore be summed
  // over the rows before it is converted, or each row would lose its own remainder.
  return static_cast<int>(pl::TruncateValor(pl::Dividir(tempo, porDia ? 440.0 : c.FCargaDiaria), 0));
}

void TnMoxOCalculo13::CalcularPorDia() {
  TCalculoContainer& c = *Container;
  const int ano = AnoDaContagem();
  const int mesCompet = Mes(c.FCompet);
  const int regra = Int(c.curSindicato, sinRegraMes13);
  const bool rescisao = ContagemRescisao();

  const pl::TDateTime inicio = std::max(pl::EncodeDate(ano, 1, 1), FDataInicial);
  pl::TDateTime fim = c.FCalculandoProvisao ? pl::DateOf(pl::EndOfTheMonth(c.FCompet)) : pl::EncodeDate(ano, 12, 31);
  if (rescisao) {
    fim = c.FDataDemFunc;
  } else {
    // An admission in the count year ends the span at the competence month, unless the union
    // counts up to December or it is December already.
    if (Ano(FDataInicial) == ano && !Bool(c.curSindicato, sinAvosAteDezAdmissao) && mesCompet != 12)
      fim = pl::DateOf(pl::EndOfTheMonth(c.FCompet));
    // Under rule 14 the span runs to the end of the month after the competence: June gives 31
    // July. A span already cut to the competence month above is not widened again.
    if (regra == 14 && mesCompet >= 2 && mesCompet <= 11 && Mes(fim) > mesCompet)
      fim = pl::DateOf(pl::EndOfTheMonth(pl::IncMonth(c.FCompet, 1)));
  }
  int dias = Dias(inicio, fim);
  int licenca = 0, prorrog = 0;

  // A sickness or accident leave takes off only the benefit's days, from
  // the end of the employer's first days (Lei 8.213/1991 arts. 40 and 60
  // par. 3), once.
  for (const TAfastamento& a : FAfastamentos) {
    const pl::TDateTime afast = a.Inicio;
    const pl::TDateTime termino = a.Termino;
    const std::string& t = a.Tipo;
    pl::TDateTime inicioPeca = afast;
    if (t == "03" || t == "04") inicioPeca = afast + a.DiasLicMedica;
    // Leaves skipped here keep their days as worked days; among them is type 14 when the advance
    // is calculated.
    if (a.AvoSup15Dias13 || t == "07" || (t == "14" && c.FCodigoTipoCalc == tncfDecTerAdiant) || inicioPeca > fim ||
        (termino != 0 && termino < inicio))
      continue;
    const int d = std::max(0, Dias(std::max(inicioPeca, inicio), (termino == 0 || termino > fim) ? fim : termino));
    dias -= d;
    // The days of types 14 and 26 are also kept apart, because the total with maternity leave gets
    // them back below.
    if (t == "14") {
      licenca += d;
      if (termino != 0 && termino <= fim) FRetornouLicMat = true;
    } else if (t == "26") {
      prorrog += d;
    }
  }

  int faltas = 0;
  double tempo = 0;
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl ||
      (c.FCodigoTipoCalc == tncfNormal && c.FOpcoesFiltroImpostos > 0 && c.FDataDemFunc != 0))
    SomarFaltasRescisao(faltas, tempo);
  const int folhaHoraDia = PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, cfgFolhaHoraDia), Int(c.FcurFuncSalario, salTipo));
  PercorrerFuncionario(c, c.FcurCalculoEventoFaltaAnt, [&](pl::TnClientDataSet&) {
    // Unlike in the termination's movement, a row whose event is not found is left out altogether.
    if (!container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(Int(c.FcurCalculoEventoFaltaAnt, faEvento))}))
      return;
    if (Int(c.FCloneCurEvento, evQtdeTempo) == 1)
      tempo += folhaHoraDia == 1 ? Num(c.FcurCalculoEventoFaltaAnt, faRefer) : Num(c.FcurCalculoEventoFaltaAnt, faBase);
    else
      faltas += static_cast<int>(std::lround(Num(c.FcurCalculoEventoFaltaAnt, faRefer)));
  });
  dias -= faltas + DiasDoTempo(tempo);

  // From here the twelfths fields hold days. A year of 365 days with 120 of leave type 14 and 5
  // absences gives 240, and 360 with the leave.
  FAvos13 = dias;
  FAvos13ComLicMat = dias + licenca + prorrog;
  FDiasLicMat = licenca;
  FDiasLicMatProrrog = prorrog;
  if (rescisao) {
    // The notice is likewise stored in days here, while CalcularPorMes stores twelfths in the same
    // field.
    FAvos13API = DiasAvisoIndenizado();
    FAvos13APP = Int(c.curRescisao, resDiasAvisoProp);
  }
}

void TnMoxOCalculo13::CalcularPorMes(pl::TDateTime dataDemArg, pl::TDateTime dataIniIndenizado) {
  TCalculoContainer& c = *Container;
  const int ano = AnoDaContagem();
  const int minDias = Int(c.curSindicato, sinDiasMinimos);
  const int calculoFaltas = Int(c.FcurCfgEmpresaMox, cfgCalculoFaltas);
  const bool rescisao = ContagemRescisao();

  // The union's extension moves this copy; dataDemArg keeps the original date, so the year tests
  // below can see whether the extension crossed into the next year.
  pl::TDateTime dataDem = dataDemArg;
  int mesIni = 1;
  int mesFim = c.FCalculandoProvisao ? Mes(c.FCompet) : 12;
  int diasAviso = 0;
  if (rescisao) {
    if (Ano(FDataInicial) == ano) mesIni = Mes(FDataInicial);
    diasAviso = DiasAvisoIndenizado();
    if (Bool(c.curSindicato, sinEstendeDemissao)) dataDem += QtdadeDia(dataDemArg + 1, dataDemArg, 31);
    // A provision of an employee not dismissed has no termination date: its
    // count ends at the competence month, not at the month of the zero date.
    if (dataDemArg > 0) {
      // Months after December go on as 13, 14 and so forth: an end in February of the next year
      // gives 14, which TMes turns back into that date.
      if (Ano(dataDemArg) > ano) {
        mesFim = Mes(dataDem) + 12;
      } else if (Ano(dataDem) == Ano(dataDemArg)) {
        mesFim = Mes(dataDem);
        if (mesFim < mesIni) mesFim += 12;
      } else {
        // The extension alone crossed the year: a dismissal on 20 December extended to 10 January
        // ends at month 13.
        mesFim = Mes(dataDem) + 12;
      }
    }
  } else {
    ConfigurarMesIniFimParaAvos(mesIni, mesFim);
  }

  const int folhaHoraDia = PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, cfgFolhaHoraDia), Int(c.FcurFuncSalario, salTipo));
  int totalLicenca = 0, totalProrrog = 0;

  for (int m = mesIni; m <= mesFim; ++m) {
    const TMes mes(m, ano);
    // The month's own days: a month counts with 15 days of work or more
    // (Lei 4.090/1962 art. 1 par. 2), so 14 unpaid days leave a February of
    // 28 days 14 of work. The month of a February admission starts from 29,
    // as the union's February rule then decides on the days from the
    // admission (ConsiderarAvosFevereiroAdm).
    int dias = Dia(mes.Ultimo);
    if (dias < 30 && mes.Contem(FDataInicial)) dias = 29;
    if (dataDem > 0 && (m > 12 ? Mes(dataDem) == m - 12 : mes.Contem(dataDem))) dias = Dia(dataDem);
    // Must follow the dismissal's line, which sets the days instead of reducing them. Admitted on
    // the 5th and dismissed on the 25th of one month: 25 - 5 + 1 = 21 days.
    if (mes.Contem(FDataInicial)) dias = dias - Dia(FDataInicial) + 1;

    int licencaMes = 0, prorrogMes = 0;
    for (const TAfastamento& a : FAfastamentos) {
      const pl::TDateTime afast = a.Inicio;
      const pl::TDateTime termino = a.Termino;
      const std::string& t = a.Tipo;
      // The benefit's days leave the month once, below: the employer's first
      // days of a sickness are days of work for the 13th (Lei 8.213/1991 art.
      // 60 par. 3), and a month with 15 days of work counts (Lei 4.090/1962
      // art. 1 par. 2).
      const pl::TDateTime inicioPeca = afast + a.DiasLicMedica;
      if (a.AvoSup15Dias13 || t == "07" || (t == "14" && c.FCodigoTipoCalc == tncfDecTerAdiant)) continue;
      // Types 27 and 99 cost days just when the company's absence setting is 1 or 2 and the leave
      // itself is marked as losing the 13th.
      if ((t == "27" || t == "99") && !((calculoFaltas == 1 || calculoFaltas == 2) && a.Perde13)) continue;
      if (inicioPeca > mes.Ultimo || (termino != 0 && termino < mes.Primeiro)) continue;
      const int d = std::max(
          0, Dias(std::max(inicioPeca, mes.Primeiro), (termino == 0 || termino > mes.Ultimo) ? mes.Ultimo : termino));
      dias -= d;
      if (t == "14") {
        licencaMes += d;
        if (termino != 0 && termino <= mes.Ultimo) FRetornouLicMat = true;
      } else if (t == "26") {
        prorrogMes += d;
      }
    }

    if (calculoFaltas >= 3 && calculoFaltas <= 5) {
      int faltas = 0;
      double tempo = 0;
      // In the month of the dismissal the termination's own absences come first. The monthly
      // events are read only when these give nothing, so the same absence is not taken off twice.
      if (c.FDataDemFunc >= mes.Primeiro && pl::DateOf(c.FDataDemFunc) <= mes.Ultimo) {
        if (!c.curRescisaoMovim) c.CarregarRescisaoMovimento(c.FCodigoEmpresa, c.FFuncs);
        SomarFaltasRescisao(faltas, tempo);
      }
      if (faltas == 0 && tempo == 0) {
        PercorrerFuncionario(c, c.FcurCalculoEventoFalta, [&](pl::TnClientDataSet&) {
          if (pl::DateOf(Data(c.FcurCalculoEventoFalta, fCompet)) != mes.Primeiro) return;
          const bool achou =
              container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(Int(c.FcurCalculoEventoFalta, fEvento))});
          if (achou && Int(c.FCloneCurEvento, evQtdeTempo) == 1)
            tempo += folhaHoraDia == 1 ? Num(c.FcurCalculoEventoFalta, fRefer) : Num(c.FcurCalculoEventoFalta, fBase);
          else
            faltas += static_cast<int>(std::lround(Num(c.FcurCalculoEventoFalta, fRefer)));
        });
      }
      // The time of all the month's rows is converted together, so partial absences can add up to
      // a whole day.
      faltas += DiasDoTempo(tempo);
      if (faltas > 0) dias -= faltas;
    }

    totalLicenca += licencaMes;
    totalProrrog += prorrogMes;
    FDiasLicMat = totalLicenca;
    FDiasLicMatProrrog = totalProrrog;

    const bool fevereiro = ConsiderarAvosFevereiroAdm(mes, dataDem);
    // First test: the month on its worked days alone. A month that reaches the minimum only
    // through the indemnified days earns its twelfth but gets no mark of 1 in the month vector.
    if (dias >= minDias && fevereiro) {
      ++FAvos13;
      if (!PeriodoIndenizado(mes, dias, dataDem, dataIniIndenizado)) ConsiderarAvo13(m);
    }
    // Second test: the same month with its maternity days given back. A June wholly on leave fails
    // the first test with 0 days and passes this one with 30.
    dias += licencaMes + prorrogMes;
    if (mes.Primeiro == pl::DateOf(c.FCompet)) {
      // Tells whether the leave alone would earn the competence month; while it does, the employee
      // is not treated as returned.
      FTemAvosLicMatCompet = licencaMes >= minDias && fevereiro;
      if (FTemAvosLicMatCompet && FRetornouLicMat) FRetornouLicMat = false;
    }
    if (dias >= minDias && fevereiro) {
      ++FAvos13ComLicMat;
      // Replaces the worked count made so far by the total less the leave taken as 30-day months:
      // 12 twelfths with 120 leave days give 12 - 4 = 8. February rounds up sooner: 13 days are
      // 0.43 of a month, which takes off one twelfth there and none in another month. Days of type
      // 26 are not part of this subtraction.
      FAvos13 = FAvos13ComLicMat - ArredondarAvos(totalLicenca / 30.0, m == 2 ? 0.4 : 0.49);
      if (!PeriodoIndenizado(mes, dias, dataDem, dataIniIndenizado)) ConsiderarAvo13(m);
    }
  }

  if (totalLicenca == 0 && FAvos13LicMat >= 4 && FAvos13 == 9) {
    FAvos13 = 8;
    FAvos13LicMat = 4;
    FAvos13ComLicMat = 8;
  } else if (FAvos13LicMat + FAvos13 < FAvos13ComLicMat) {
    // Worked and maternity twelfths together must not fall short of the total: with a total of 12
    // and 4 of maternity, 7 worked ones become 8.
    FAvos13 = FAvos13ComLicMat - FAvos13LicMat;
  }

  if (rescisao) {
    // Each comparison adds 0 or 1, so 14 days give 0, 30 give 1, 45 give 2 and 75 or more give 3.
    FAvos13API = (diasAviso > 14) + (diasAviso > 44) + (diasAviso > 74);
    // The proportional days project the end beyond the notice: their
    // twelfths are the months that projection adds, each by its own days
    // (a month the notice already counted adds nothing).
    FAvos13APP = 0;
    const int diasProp = Int(c.curRescisao, resDiasAvisoProp);
    if (pl::Trim(Texto(c.curRescisao, resAvisoProp)) == "1" && diasProp > 0 && c.FDataDemFunc > 0) {
      const pl::TDateTime fimAviso = pl::DateOf(c.FDataDemFunc) + diasAviso;
      FAvos13APP = AvosDaProjecao(fimAviso, fimAviso + diasProp);
    }
  }
}

int TnMoxOCalculo13::AvosDaProjecao(pl::TDateTime de, pl::TDateTime ate) {
  const int minDias = Int(Container->curSindicato, sinDiasMinimos);
  const int ano = Ano(de);
  // Whether month m counts when the contract ends on `fim`.
  const auto conta = [&](const TMes& mes, pl::TDateTime fim) {
    // A month wholly after the end or wholly before the admission does not count.
    if (fim < mes.Primeiro || pl::DateOf(FDataInicial) > mes.Ultimo) return false;
    int dias = Dia(mes.Ultimo);
    if (dias < 30) dias = 29;
    if (mes.Contem(fim)) dias = Dia(fim);
    if (mes.Contem(FDataInicial)) dias = dias - Dia(FDataInicial) + 1;
    return dias >= minDias && ConsiderarAvosFevereiroAdm(mes, mes.Contem(fim) ? fim : 0);
  };
  int avos = 0;
  // Months are numbered from the year of the first date: a projection from November to January
  // ends at 13.
  const int ultimo = (Ano(ate) - ano) * 12 + Mes(ate);
  for (int m = Mes(de); m <= ultimo; ++m) {
    const TMes mes(m, ano);
    // Counts a month that qualifies with the later end but not with the earlier one. With a
    // minimum of 15, moving the end from 10 April to 20 May gains April and May; moving it from 20
    // April gains May alone.
    if (conta(mes, ate) && !conta(mes, de)) ++avos;
  }
  return avos;
}

// ---- Helpers ----------------------------------------------------------------------------------

void TnMoxOCalculo13::ConfigurarMesIniFimParaAvos(int& mesIni, int& mesFim) {
  // Narrows the range received, step by step, so the order counts: the rule 14 step at the end
  // works on what the earlier limits left. Without an admission in the competence year the
  // caller's first month stays.
  TCalculoContainer& c = *Container;
  const int ano = Ano(c.FCompet);
  const int mesCompet = Mes(c.FCompet);
  const bool admissaoNoAno = Ano(FDataInicial) == ano;
  const bool ateDezembro = Bool(c.curSindicato, sinAvosAteDezAdmissao);
  if (admissaoNoAno) {
    mesIni = Mes(FDataInicial);
    if (!ateDezembro && mesCompet != 12) mesFim = mesCompet;
  }
  if (c.FUtilCalcProfNovo && FCodigoProfTipoAula > 0 && FStatusTipoAula == 2 && FDataFinal > 0)
    mesFim = Mes(FDataFinal);
  if (FCalcAvosSoFormula) mesFim = std::min(mesFim, mesCompet);
  if (Int(c.curSindicato, sinRegraMes13) == 14) {
    if (mesCompet >= 2 && mesCompet <= 11) mesFim = std::min(mesFim, mesCompet);
    // In November rule 14 takes December back in: the limit above brings 12 down to 11 and this
    // makes it 12 again, while a June competence stays at 6. Employees admitted this year without
    // the count to December remain at 11.
    if (mesCompet == 11 && !(admissaoNoAno && !ateDezembro)) ++mesFim;
  }
}

bool TnMoxOCalculo13::ConsiderarAvosFevereiroAdm(const TMes& mes, pl::TDateTime dataDem) {
  // Just the February of the admission is subject to the union's rule; any other month passes and
  // is decided by its days alone.
  if (Mes(mes.Primeiro) != 2 || !mes.Contem(FDataInicial)) return true;
  const int ultimo = dataDem > 0 && mes.Contem(dataDem) ? Dia(dataDem) : Dia(mes.Ultimo);
  // In a February of 28 days an admission on the 14th gives 15 days and passes under either rule;
  // one on the 15th gives 14 and passes only under rule 1.
  const int n = ultimo - Dia(FDataInicial) + 1;
  // Union rule 1 lets 14 days count; any other value (2, or none set) is the
  // law's 15 days of work of the month (Lei 4.090/1962 art. 1 par. 2).
  const int regra = Int(Container->curSindicato, sinRegraFevereiro);
  return n >= (regra == 1 ? 14 : 15);
}

bool TnMoxOCalculo13::PeriodoIndenizado(const TMes& mes, int dias, pl::TDateTime dataDem,
                                         pl::TDateTime dataIniIndenizado) {
  // Without an indemnified span, or in a month that ends before it starts, nothing is indemnified.
  if (!(dataDem > dataIniIndenizado && mes.Ultimo > dataIniIndenizado)) return false;
  const pl::TDateTime x = MesAbsoluto(dataDem) == MesAbsoluto(mes.Ultimo) ? dataDem : mes.Ultimo;
  // True when the month misses the minimum without its indemnified days: 30 days with 20 of them
  // indemnified leave 10, below a minimum of 15.
  return dias - Dias(dataIniIndenizado, x) < Int(Container->curSindicato, sinDiasMinimos);
}

int TnMoxOCalculo13::ArredondarAvos(double a, double limite) {
  // With a limit of 0.49, 1.5 becomes 2 and 1.33 stays 1.
  const double inteiro = pl::TruncateValor(a, 0);
  return static_cast<int>(inteiro) + (a - inteiro >= limite ? 1 : 0);
}

void TnMoxOCalculo13::ConsiderarAvo13(int mes) {
  if (FCompetenciaAvos13.size() < static_cast<std::size_t>(mes)) FCompetenciaAvos13.resize(mes, 0);
  // The value 1 marks a month earned in the count; 2 and 3 are written by ConsiderarAvo13IndenAPP.
  // Marking a month twice changes nothing, so both tests of CalcularPorMes may do it.
  FCompetenciaAvos13[mes - 1] = 1;
}

int TnMoxOCalculo13::PegarUltimaPosicaoValidoVetor(std::uint16_t valor) const {
  // Searches from the end, so the latest month with the value wins. The result 0 stands for the
  // first slot and for no match alike.
  for (std::size_t i = FCompetenciaAvos13.size(); i-- > 0;)
    if (FCompetenciaAvos13[i] == valor) return static_cast<int>(i);
  return 0;
}

void TnMoxOCalculo13::ConsiderarAvo13IndenAPP(int qtdAvos, int tipoAvos) {
  TCalculoContainer& c = *Container;
  int p = 0;
  std::uint16_t valor = 0;
  // Type 2 has to be added before type 3, which continues after the last 2 and falls back to the
  // last 1 when there is none. With 1 up to slot 5, two twelfths of type 2 fill slots 6 and 7, and
  // one of type 3 then fills slot 8. The count must have run before, since it clears the vector.
  if (tipoAvos == 2 && c.GetConsiderarAPICalcINSS()) {
    p = PegarUltimaPosicaoValidoVetor(1);
    valor = 2;
  } else if (tipoAvos == 3 && c.GetConsiderarAPPCalcINSS()) {
    p = PegarUltimaPosicaoValidoVetor(2);
    if (p == 0) p = PegarUltimaPosicaoValidoVetor(1);
    valor = 3;
  } else {
    return;
  }
  for (int i = 0; i < qtdAvos; ++i) {
    ++p;
    if (FCompetenciaAvos13.size() < static_cast<std::size_t>(p + 1)) FCompetenciaAvos13.resize(p + 1, 0);
    FCompetenciaAvos13[p] = valor;
  }
}

bool TnMoxOCalculo13::TemAdint13eFeriasMes(int) {
  TCalculoContainer& c = *Container;
  bool tem = false;
  PercorrerFuncionario(c, c.FcurFeriasEvento, [&](pl::TnClientDataSet&) {
    // The callback returns nothing that could end the walk, so rows after the first match are
    // simply passed over.
    if (tem) return;
    const std::string estrut = Texto(c.FcurFeriasEvento, feEstrut);
    // Comparing absolute months includes the year, so an advance paid in the same month of another
    // year does not match.
    tem = estrut.substr(0, 5) == "04.01" && MesAbsoluto(Data(c.FcurFeriasEvento, feData)) == MesAbsoluto(c.FCompet);
  });
  return tem;
}
