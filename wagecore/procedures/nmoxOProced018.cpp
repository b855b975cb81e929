/*
 * Pays a quota per eligible dependant, chosen by the band in which the employee's monthly
 * remuneration falls. MontarBase first feeds the base events to the inherited totals;
 * ExecutarInterno then sums hours, gathers the remuneration across contracts, scales it to a whole
 * month, finds the band, counts dependants and reduces the value for a partial month or a leave.
 * The remuneration travels in DiferencaBase of event 14000. With several employments two passes
 * share a map keyed by CPF: one adds to it and the other, with FCalculandoMultiploVinculo set,
 * reads it, so the gathering pass has to come first.
 */
#include "wagecore/procedures/nmoxOProced018.h"

#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/OrdemOutrosContratos.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

using campos_cursor::Campo;
using campos_cursor::CampoData;
using campos_cursor::CampoInt;
using campos_cursor::CampoTexto;
using container_linhas::Bool;
using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// DiferencaBase of this event is both the starting remuneration and the place where the gathered
// and scaled figure is written back.
constexpr int kEventoINSS = 14000;
constexpr int kEventoDependentes = 13974;
constexpr int kCategoriaIntermitente = 111;

// Column positions inside the cursor rows, grouped by cursor. The fields are read by position, so
// a column added or moved in one of those cursors needs the same change here.
constexpr int kFuncOrdem = 0;
constexpr int kFuncAdmissao = 4;
constexpr int kFuncFormaCalculo = 11;
constexpr int kFuncCategoria = 46;
constexpr int kFuncCpf = 47;
constexpr int kCfgPgtoAdm = 3;
constexpr int kCfgVacinFreq = 6;
constexpr int kCfgSalFamAdmDem = 14;
constexpr int kCfgPgtoDem = 20;
constexpr int kCfgSalFamIntermitente = 36;
constexpr int kTipoContrTabINSS = 10;
constexpr int kDepCodigo = 2;
constexpr int kDepNascimento = 3;
constexpr int kDepParentesco = 4;
constexpr int kDepIdadeLimite = 5;
constexpr int kDepVacina = 7;
constexpr int kDepControleVacina = 8;
constexpr int kEducFrequencia = 4;
constexpr int kAfastData = 2;
constexpr int kAfastSituacao = 6;
constexpr int kAfastDiasMedica = 7;
constexpr int kAfastTermino = 8;
constexpr int kSitTipo = 1;

std::string F(double v) { return pl::FloatToStr(v); }

bool Rescisao(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
}

// The situation minutes that make up the month's proportional hours, with
// their memory names (empty: no line).
struct TParteHoras {
  TnTipoSit Situacao;
  const char* Nome;
};
// ExecutarInterno walks this table twice, once to add the minutes to the proportional hours and
// once to print them. A new row therefore changes the divisor of the hourly scaling as well as the
// memory.
constexpr TParteHoras kPartes[] = {{tntsFerias, "Horas Férias"},
                                   {tntsAuxilioDoenca, "Horas Aux. Doença"},
                                   {tntsLicencaMaternidade, "Horas Lic Mat"},
                                   {tntsLicencaRemunerada, "Horas Lic Remun"},
                                   {tntsLicencaMedica, "Horas Lic Médica"},
                                   {tntsMandatoSindical, "Horas Mandato Sindical"},
                                   {tntsLicencaMaternidadeDeducaoGPS, "Horas Lic Mat (Dedução GPS)"},
                                   {tntsHorasJustificadas, ""}};

}  // namespace

// Builds the key of FListaBaseINSSTerceiroEForaTovaris, for instance "2;" followed by the CPF for
// order 2. Whoever fills that map has to use the same form, or the lookup finds nothing and counts
// zero.
std::string TmoxOProced018::GerarChaveMultVincForaTeTerc(int AOrdem, const std::string& ACpf) {
  return std::to_string(AOrdem) + ";" + ACpf;
}

std::string TmoxOProced018::Cpf() { return Texto(Container->FcurFuncionario, kFuncCpf); }

// Type 1 gives 31 in a 31-day month and 30 in shorter ones, February included; type 2 gives the
// real length, so 28 or 29 in February; other types, a missing setting among them, give 30.
int TmoxOProced018::DiasPgto(int ATipo) {
  const int dias = pl::DaysInMonth(Container->FCompet);
  switch (ATipo) {
    case 1:
      return dias > 30 ? 31 : 30;
    case 2:
      return dias;
    default:
      return 30;
  }
}

int TmoxOProced018::DiasBaseCalculoAdmin() {
  return DiasPgto(Int(Container->FcurCfgEmpresaMox, kCfgPgtoAdm));
}

int TmoxOProced018::DiasBaseCalculoDemissao() {
  return DiasPgto(Int(Container->FcurCfgEmpresaMox, kCfgPgtoDem));
}

// The admission month is tested first, so somebody admitted and dismissed in the same month
// follows the admission setting. A zero dismissal date means there is none, and a month with
// neither event counts 30 days.
int TmoxOProced018::DiasBaseCalculo() {
  const TCalculoContainer& c = *Container;
  const pl::TDateTime mes = pl::StartOfTheMonth(c.FCompet);
  if (mes == pl::StartOfTheMonth(Data(c.FcurFuncionario, kFuncAdmissao))) return DiasBaseCalculoAdmin();
  if (c.FDataDemFunc != 0 && mes == pl::StartOfTheMonth(c.FDataDemFunc)) return DiasBaseCalculoDemissao();
  return 30;
}

// Uses find rather than the index operator, so that asking for a CPF without gathered values
// returns 0 and adds no entry to the shared map.
double TmoxOProced018::CalcularBaseINSSMultiplosContratosComMultVinculo() {
  const auto& lista = CalculoMultiploVinculo().FListaSalFamiliaMultVinc;
  const auto it = lista.find(Cpf());
  return it == lista.end() ? 0 : it->second;
}

// Adds up to three sources for the other contracts: dated bases for rows of type 2, calculated
// events of structure 98.02.01, and bases loaded from outside. The loop stops at the first
// contract calculated later, so the cursor has to keep an employee's rows in calculation order.
double TmoxOProced018::CalcularBaseINSSMultiplosContratos() {
  TCalculoContainer& c = *Container;
  auto& outros = c.FcurFuncOutroContr;
  double soma = 0;
  if (!container_busca::Localizar(outros, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return 0;
  const int ordem = Int(c.FcurFuncionario, kFuncOrdem);
  const bool sozinho = ordem_outros_contratos::CalculoSozinho(c.FCodigoTipoCalc);
  for (; !outros->Eof() && c.MesmoFuncionario(*outros, 0, 1); outros->Next()) {
    // Contracts calculated later do not count.
    if (ordem_outros_contratos::CalculadoDepois(*outros, ordem, sozinho)) break;
    if (CampoInt(*outros, "TIPOOUTRO") == 2) {
      container_linhas::PercorrerFuncionario(c, c.FcurBaseOutroContr, [&](pl::TnClientDataSet& b) {
        const pl::TDateTime ini = b.Fields(2)->IsNull() ? 0 : b.Fields(2)->AsDateTime();
        const pl::TDateTime fim = b.Fields(15)->IsNull() ? 0 : b.Fields(15)->AsDateTime();
        // Without an end, in force from its start onward.
        if (ini <= c.FCompet && (fim == 0 || c.FCompet <= fim))
          soma += b.Fields(3)->IsNull() ? 0 : b.Fields(3)->AsFloat();
      });
      continue;
    }
    const int empOutro = CampoInt(*outros, "CODIGOEMPRESAOUTRO");
    const int contrOutro = CampoInt(*outros, "CODIGOFUNCCONTROUTRO");
    // A plain termination leaves these calculated values out, while a complementary termination
    // still takes them. The date is not part of the search key, so the walk covers the contract's
    // whole 98.02.01 group and keeps the rows of this competence.
    if (c.FCodigoTipoCalc != tncfRescisao) {
      auto& calc = c.FcurCalculoEventoOutro;
      if (container_busca::Localizar(
              calc, {pl::Variant(empOutro), pl::Variant(contrOutro), pl::Variant(std::string("98.02.01"))}))
        for (; !calc->Eof() && Int(calc, 0) == empOutro && Int(calc, 1) == contrOutro &&
               Texto(calc, 2) == "98.02.01";
             calc->Next())
          if (Data(calc, 6) == c.FCompet) soma += Num(calc, 4);
    }
    // The outside bases are reloaded for the contract at hand, by competence and by payment month,
    // before being summed from the first row. The cursor may stay closed after the load, hence the
    // test.
    if (!pl::Trim(CampoTexto(*outros, "TIPOOUTROFORA")).empty()) {
      c.CarregarBaseOutroContrFora(empOutro, contrOutro, c.FCompet, pl::StartOfTheMonth(c.FDataPgto));
      if (container_busca::Aberto(c.FcurBaseOutroContrFora)) {
        auto& fora = *c.FcurBaseOutroContrFora;
        for (fora.First(); !fora.Eof(); fora.Next())
          soma += fora.Fields(1)->IsNull() ? 0 : fora.Fields(1)->AsFloat();
      }
    }
  }
  return soma;
}

// A row is in force when it starts no later than the competence and has either no end or an end
// not before it. The result is the base gathered under the row's order and CPF plus the row's own
// monthly base; without a row in force it is 0.
double TmoxOProced018::BuscarBaseMultiploContratoForaTovaris() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurMultVinculoForaTovarisBase;
  if (!container_busca::Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return 0;
  const std::string cpf = Cpf();
  auto& lista = CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris;
  double valor = 0;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1); ds->Next()) {
    const pl::TDateTime ini = CampoData(*ds, "COMPETINICIAL"), fim = CampoData(*ds, "COMPETFINAL");
    if (ini > c.FCompet || (fim != 0 && fim < c.FCompet)) continue;
    const auto it = lista.find(GerarChaveMultVincForaTeTerc(CampoInt(*ds, "ORDEMCALCULOFORATOVARIS"), cpf));
    const double base = Campo(*ds, "INSSBASEMENSAL");
    // Each row in force replaces the previous one.
    valor = (it == lista.end() ? 0 : it->second.BaseCalculo) + base;
    if (c.FUtilMemCalc) MCOutroContrBsINSS(base);
  }
  return valor;
}

// The columns are not in argument order: the sign is in column 1, the used event in 2 and the type
// in 3. The walk relies on rows grouped by event, and the apportionment runs even when the event
// has no base rows.
void TmoxOProced018::MontarBase(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  auto& base = c.FcurEventoBase;
  if (container_busca::Localizar(base, {pl::Variant(ACodigoEvento)}))
    for (; !base->Eof() && base->Fields(0)->AsInteger() == ACodigoEvento; base->Next())
      CalcularTipo(base->Fields(0)->AsInteger(), base->Fields(2)->AsInteger(), base->Fields(3)->AsInteger(),
                   static_cast<std::int8_t>(base->Fields(1)->AsInteger()));
  MontarRateio(ACodigoEvento);
}

int TmoxOProced018::ContarDependentes() {
  TCalculoContainer& c = *Container;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const bool vacinFreq = Bool(c.FcurCfgEmpresaMox, kCfgVacinFreq);
  const pl::TDateTime di = c.FDataInicial, df = c.FDataFinal;
  // The competence of the school attendance: the semester's first month.
  const int mes = pl::MonthOf(c.FCompet), ano = pl::YearOf(c.FCompet);
  // January to May look at November of the previous year, June to November at May, and December at
  // November of its own year. March 2024 therefore asks for 1 November 2023, and August 2024 for 1
  // May 2024.
  const pl::TDateTime frequencia = mes <= 5    ? pl::EncodeDate(ano - 1, 11, 1)
                                   : mes == 12 ? pl::EncodeDate(ano, 11, 1)
                                               : pl::EncodeDate(ano, 5, 1);
  int n = 0;
  container_linhas::PercorrerFuncionario(c, c.FcurDependente, [&](pl::TnClientDataSet& d) {
    const int parentesco = d.Fields(kDepParentesco)->IsNull() ? 0 : d.Fields(kDepParentesco)->AsInteger();
    // Only these four relationship codes can give a quota; a null code reads as 0 and is left out.
    if (parentesco != 1 && parentesco != 11 && parentesco != 13 && parentesco != 15) return;
    const pl::TDateTime nasc =
        d.Fields(kDepNascimento)->IsNull() ? 0 : d.Fields(kDepNascimento)->AsDateTime();
    const int limite = d.Fields(kDepIdadeLimite)->IsNull() ? 0 : d.Fields(kDepIdadeLimite)->AsInteger();
    const int codigo = d.Fields(kDepCodigo)->AsInteger();
    bool conta = false;
    // Without the vaccination and attendance control, age alone decides, and the month of the
    // limit birthday still counts. Born on 10 March 2010 with a limit of 14, the dependant counts
    // in a period starting 1 March 2024 and no longer in one starting 1 April.
    if (!vacinFreq) {
      conta = pl::IncYear(nasc, limite) >= di;
    } else {
      // Age in whole months of average length (365.25 / 12 days) at the end of the period. It
      // selects the proof required: vaccination below 84 months (7 years), attendance from 84 to
      // 168, and a higher age limit above 168 (14 years).
      const double meses = std::trunc((df - nasc) / 30.4375);
      if (meses > 168) {
        // Past 14 years the dependant needs a limit above 14, and the age is measured again in
        // calendar months: a limit of 21 allows up to 252.
        conta = limite > 14 && pl::TimeStampDiff(pl::tsiMonth, nasc, df) <= limite * 12;
      } else if (meses >= 84) {
        conta = container_busca::Localizar(c.FcurDependEduc,
                                           {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                            pl::Variant(codigo), pl::Variant::FromDate(frequencia)}) &&
                Num(c.FcurDependEduc, kEducFrequencia) > 0;
      } else {
        // No vaccination date means no quota. Control 1 never expires, control 2 covers twelve
        // months and control 3 six, both counted from the month of the vaccine: with control 3, a
        // date of 15 January covers competences from 1 January to 1 June. Other control codes do
        // not count.
        const pl::TDateTime vacina = d.Fields(kDepVacina)->IsNull() ? 0 : d.Fields(kDepVacina)->AsDateTime();
        if (vacina > 0) {
          const int controle =
              d.Fields(kDepControleVacina)->IsNull() ? 0 : d.Fields(kDepControleVacina)->AsInteger();
          const pl::TDateTime de = pl::StartOfTheMonth(vacina);
          if (controle == 1)
            conta = true;
          else if (controle == 2)
            conta = c.FCompet >= de && c.FCompet <= pl::IncMonth(de, 11);
          else if (controle == 3)
            conta = c.FCompet >= de && c.FCompet <= pl::IncMonth(de, 5);
        }
      }
    }
    if (!conta) return;
    ++n;
    if (c.FUtilMemCalc)
      m.AddMemCalc(0, "Código Dependente (" + std::to_string(codigo) + ")", 1, 1, m.IdReferencia, 1, 1, 1);
  });
  return n;
}

// The loop ends at the first leave that starts after the period, so it needs the employee's leaves
// in order of start date. A leave without an end is taken as still open, and one whose situation
// is not registered is passed over.
bool TmoxOProced018::AfastadoPelaPrevidencia() {
  TCalculoContainer& c = *Container;
  auto& afast = c.FcurAfastamento;
  if (!container_busca::Localizar(afast, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return false;
  for (; !afast->Eof() && c.MesmoFuncionario(*afast, 0, 1) && Data(afast, kAfastData) <= c.FDataFinal;
       afast->Next()) {
    const pl::TDateTime termino = Data(afast, kAfastTermino);
    if (termino != 0 && termino < c.FDataInicial) continue;
    if (!container_busca::Localizar(c.FcurSituacao, {pl::Variant(Int(afast, kAfastSituacao))})) continue;
    const int tipo = Int(c.FcurSituacao, kSitTipo);
    // The comparison is with the start of the period, so the month in which a leave begins keeps
    // its allowance. With a start on 1 March and 15 medical days the limit is 16 March: a period
    // from 1 March is not suppressed, one from 1 April is.
    if ((tipo == tntsAuxilioDoenca || tipo == tntsAcidenteDeTrabalho) &&
        c.FDataInicial > Data(afast, kAfastData) + Int(afast, kAfastDiasMedica))
      return true;
  }
  return false;
}

bool TmoxOProced018::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  auto linha = [&](const std::string& texto, double valor, int operacao, int pai, int tipo) {
    return m.AddMemCalc(0, texto, valor, operacao, pai, tipo, 1, 1);
  };
  const int forma = Int(c.FcurFuncionario, kFuncFormaCalculo);
  const bool professor = forma == 2 && c.FUtilCalcProf;

  // 1. Monthly and proportional hours.
  int hm = 0, hp = 0;
  auto horas = [](const std::unique_ptr<TDadosSituacao>& s) { return s ? s->GetTotalHoras() : 0; };
  // Calculation form 2 without the new teacher calculation keeps both totals at 0. The teacher
  // branches further down scale by days and do not read them.
  if (forma != 2 || c.FUtilCalcProfNovo) {
    hm = GetCargaMensal();
    hp = horas(c.FHorasNormais) + horas(c.FDSRNormal) + horas(c.FDSRFeriados);
    for (const auto& p : kPartes) {
      const TDadosSituacao* s = GetHorasPreCalc(p.Situacao);
      hp += s ? s->GetTotalHoras() : 0;
    }
  }
  if (memoria) {
    linha("Horas Mensal", hm, 3, m.IdValor, pl::tnMCTpHora);
    const int idProporc = linha("Horas Proporc Mensal", hp, 3, m.IdValor, pl::tnMCTpHora);
    auto parte = [&](const char* nome, int minutos) {
      if (minutos > 0) linha(nome, minutos, 1, idProporc, pl::tnMCTpHora);
    };
    if (hp > 0) {
      parte("Horas Normais", horas(c.FHorasNormais));
      parte("Horas DSR Normais", horas(c.FDSRNormal));
      for (const auto& p : kPartes) {
        const TDadosSituacao* s = GetHorasPreCalc(p.Situacao);
        if (*p.Nome != '\0' && s) parte(p.Nome, s->GetTotalHoras());
      }
    }
  }

  // Everything up to step 11 belongs to this structure alone; another event bound to this
  // procedure gets its hour lines and the launched values.
  if (GetEstruturaEvento() == "01.01.14.01") {
    const int categoria = Int(c.FcurFuncionario, kFuncCategoria);
    const int pagaIntermitente = Int(c.FcurCfgEmpresaMox, kCfgSalFamIntermitente);
    const bool intermitente = categoria == kCategoriaIntermitente;

    // 3. Intermittent paid per convocation: paid with the convocation.
    if (intermitente && pagaIntermitente == 1 &&
        container_busca::Localizar(c.FcurIntermitenteEvento,
                                   {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                    pl::Variant(GetEstruturaEvento()), pl::Variant::FromDate(c.FCompet)}))
      return true;

    // 4. Remuneration of the month.
    TDadosEvento* inss = nullptr;
    // The search may fail, in which case inss stays null; temINSS guards both the reading here and
    // the writing in gravarR.
    const bool temINSS = c.EncontrarEvento(kEventoINSS, inss, false);
    double r = temINSS ? inss->DiferencaBase : 0;
    auto gravarR = [&] {
      if (temINSS) inss->DiferencaBase = r;
    };
    // In the reading pass the gathered total replaces r instead of adding to it, since the first
    // pass already put this contract's share in the map. The gathering pass adds r plus the
    // event's own bases, and only if r is positive. With a single employment the own bases and
    // those of the other contracts are added directly.
    if (c.FTemMultiploVinculo && c.FCalculandoMultiploVinculo) {
      r = CalcularBaseINSSMultiplosContratosComMultVinculo() + BuscarBaseMultiploContratoForaTovaris();
      gravarR();
    } else if (c.FTemMultiploVinculo) {
      if (r > 0)
        CalculoMultiploVinculo().FListaSalFamiliaMultVinc[Cpf()] +=
            r + GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    } else {
      r += GetTotalTipoBase(ACodigoEvento, 0, tbValores) + CalcularBaseINSSMultiplosContratos();
      gravarR();
    }

    // 5. The remuneration of a whole month.
    const pl::TDateTime di = c.FDataInicial, df = c.FDataFinal;
    const pl::TDateTime da = Data(c.FcurFuncionario, kFuncAdmissao);
    const int d = DiasBaseCalculo();
    const int p = container_linhas::Dias(di, df);
    const int diasAdm = container_linhas::Dias(da, df);
    // Thirty days less those of the period before the admission. For a period of 1 to 28 February
    // and an admission on the 10th: 18 - 27 + 30 = 21, whereas diasAdm is 19.
    const int curto = container_linhas::Diferenca(da, df) - container_linhas::Diferenca(di, df) + 30;
    const bool admitidoNoPeriodo = da >= di;
    // Teachers are scaled by days. A termination goes from the period's days to the full month; an
    // admission on the 16th of a 30-day month has 15 days, so 1,500 becomes 1,500 / 15 * 30 =
    // 3,000. When the period itself is shorter than d, curto takes the place of the days since
    // admission.
    if (professor) {
      if (Rescisao(c)) {
        if (d > p) r = r / p * d;
      } else if (admitidoNoPeriodo && d > diasAdm) {
        r = d > p ? r / curto * d : r / diasAdm * d;
      }
    } else {
      // The others are scaled by hours: 1,100 earned in 6,600 of 13,200 minutes stands for 2,200.
      // The figure is used for option 2 intermittents and for months cut short by termination or
      // admission; otherwise r stays as gathered.
      const double w = pl::RoundValor(pl::Dividir(r, hp) * hm, 2);
      if (intermitente && pagaIntermitente == 2)
        r = w;
      else if (Rescisao(c) ? d > p : admitidoNoPeriodo && d > diasAdm)
        r = w;
    }
    gravarR();

    // 6. The band of the remuneration.
    const int tabela = Int(c.FcurTipoContrato, kTipoContrTabINSS);
    double q = 0;
    auto& faixas = c.FcurFaixaSalFam;
    // Rows have to be grouped by table. Both limits of a band are inclusive and the first match
    // wins, so a remuneration equal to a shared limit takes the earlier row.
    if (container_busca::Localizar(faixas, {pl::Variant(tabela)}))
      for (; !faixas->Eof() && Int(faixas, 0) == tabela; faixas->Next())
        if (Num(faixas, 1) <= r && r <= Num(faixas, 2)) {
          q = Num(faixas, 3);
          if (memoria) linha("Tabela INSS (" + std::to_string(tabela) + "), Valor Cota", q, 1, m.IdBase, 1);
          break;
        }
    // With no matching band, or a band with a zero quota, the procedure ends here, before the
    // dependant count is stored and the launched values are added.
    if (q == 0) return true;

    // 7 and 8. Dependants, quota times dependants.
    const int n = ContarDependentes();
    SetResultadoBase(q);
    SetResultadoReferencia(n);
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia());
    if (memoria) {
      SetFormulaValor("Bs Calc * Referência");
      SetCalculoValor(F(GetResultadoBase()) + " * " + F(GetResultadoReferencia()));
    }

    // 9. Proportional value.
    if (Int(c.FcurCfgEmpresaMox, kCfgSalFamAdmDem) == 2) {
      const std::string tB = F(q), tR = F(n), tDF = pl::DateToStr(df), tDI = pl::DateToStr(di);
      const std::string tDA = Texto(c.FcurFuncionario, kFuncAdmissao);
      // Replaces only the value and its formula; base and reference keep the full quota and the
      // number of dependants.
      auto valor = [&](double v, const std::string& formula, const std::string& calculo) {
        SetResultadoValor(v);
        if (!memoria) return;
        SetFormulaValor(formula);
        SetCalculoValor(calculo);
      };
      // A total of 120 with 6,600 proportional minutes out of 13,200 pays 60.
      auto porHoras = [&] {
        valor(pl::Dividir(q * n, hm) * hp, "((Bs Calc * Referência / Horas Mensal) * Horas Proporc Mensal)",
              "((" + tB + " * " + tR + " / " + pl::FormatarTipoData(FTipoData, hm) + ") * " +
                  pl::FormatarTipoData(FTipoData, hp) + ")");
      };
      // Admitted in a short period: 30 days less those before the admission.
      auto admissaoCurta = [&] {
        // With the 21 days of the February example, 120 becomes 120 / 30 * 21 = 84. An admission
        // on 1 February gives 30 days and so the full amount, although the month has only 28.
        valor(q * n / 30 * curto,
              "(Bs Calc * Referência / 30 * (Data Final - Data Admissão + (31 - (Data Final - Data Inicial + "
              "1))))",
              "(" + tB + " * " + tR + " / 30 * (" + tDF + " - " + tDA + " + (31 - (" + tDF + " - " + tDI +
                  " + 1))))");
      };
      // An admission that leaves 30 days or more, such as the 1st or 2nd of a 31-day month, is
      // paid in full.
      const bool admitidoCurto = admitidoNoPeriodo && diasAdm < 30;
      if (professor) {
        if (Rescisao(c) || intermitente) {
          if (p < 30)
            valor(q * n / 30 * p, "(Bs Calc * Referência / 30 * (Data Final - Data Inicial + 1))",
                  "(" + tB + " * " + tR + " / 30 * (" + tDF + " - " + tDI + " + 1))");
        } else if (admitidoCurto) {
          if (p < 30)
            admissaoCurta();
          else
            valor(q * n / 30 * diasAdm, "(Bs Calc * Referência / 30 * (Data Final - Data Admissão + 1))",
                  "(" + tB + " * " + tR + " / 30 * (" + tDF + " - " + tDA + " + 1))");
        }
      } else if (intermitente && pagaIntermitente == 1) {
        if (admitidoCurto) admissaoCurta();
      } else if (intermitente && pagaIntermitente == 2) {
        // The length of the convocation's receipt decides, not that of the period. Times are cut
        // off so that they cannot alter the day count; without a receipt the full value stays.
        auto& recibo = c.FcurReciboIntermitente;
        if (container_busca::Localizar(recibo,
                                       {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                        pl::Variant(c.FcodigoConvocacao)})) {
          const pl::TDateTime ini = pl::DateOf(campos_cursor::CampoData(recibo, "DATAINICIAL"));
          const pl::TDateTime fim = pl::DateOf(campos_cursor::CampoData(recibo, "DATAFINAL"));
          if (container_linhas::Dias(ini, fim) < 30) porHoras();
        }
      } else if (Rescisao(c) ? p < 30 : admitidoCurto) {
        porHoras();
      }
    }

    // 10. No allowance while social security pays the leave.
    bool suprimir = GetResultadoValor() == 0;
    // The leaves are searched only when there is still a value to suppress.
    if (!suprimir) suprimir = AfastadoPelaPrevidencia();
    if (suprimir) {
      SetResultadoBase(0);
      SetResultadoReferencia(0);
      SetResultadoValor(0);
      SetFormulaValor("");
      SetCalculoValor("");
    }

    // 11. The dependants for the procedures after this one.
    TDadosEvento* dependentes = nullptr;
    // The entry is requested with true and used without a test. It receives the count even when
    // the allowance was suppressed, because n is kept apart from the cleared reference.
    c.EncontrarEvento(kEventoDependentes, dependentes, true);
    dependentes->CodigoEvento = kEventoDependentes;
    dependentes->Valor = n;
    dependentes->Gravar = false;
  }

  // 12. Launched values.
  IntegraValorAcrescentar(ACodigoEvento);
  // Comes after the launched values, so the split over class types starts from the result they
  // leave.
  if (c.FUtilCalcProfNovo) DistribuirEventoTipoAula(ACodigoEvento, {0});
  return true;
}

PL_REGISTER_CLASS(TmoxOProced018);
