#include "wagecore/services/hoursdays/nMoxCalculoHorasEmDias.h"

#include <algorithm>
#include <iterator>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/TipoSituacaoEnum.h"
#include "wagebase/salarypayment/Moxomascevento.h"

const char* const ESTRUTURADEFALTAS[13] = {"02.07.01.01", "02.07.01.02", "02.07.01.03", "02.07.01.04", "02.07.01.05",
                                           "01.07.01.06", "02.07.02.01", "02.07.02.02", "02.07.02.03", "02.07.02.04",
                                           "02.07.02.05", "01.07.02.06", "01.01.03.03"};
const char* const ESTRUTURASNAOTRUNC[8] = {"05.10.01.01", "05.10.02.01", "05.11.01.01", "05.11.02.01",
                                           "05.19.01.01", "05.19.02.01", "05.20.01.01", "05.20.02.01"};

namespace {

template <std::size_t N>
bool Contem(const char* const (&lista)[N], const std::string& codigo) {
  return std::any_of(std::begin(lista), std::end(lista), [&](const char* c) { return codigo == c; });
}

bool MesmoMes(pl::TDateTime a, pl::TDateTime b) { return pl::StartOfTheMonth(a) == pl::StartOfTheMonth(b); }

// The situation type each structure selects, by the list's position.
struct TEstruturaSituacao {
  const char* estrutura;
  TnTipoSit tipo;
  int posicao;
};
constexpr TEstruturaSituacao kEstruturaSituacao[] = {
    {"03.01.01.01", tntsFerias, 2},
    {"02.01.01.01", tntsAuxilioDoenca, 3},
    {"02.02.01.01", tntsAcidenteDeTrabalho, 4},
    {"02.03.01.01", tntsServicoMilitar, 5},
    {"02.04.01.01", tntsLicencaMaternidade, 6},
    {"02.10.01.01", tntsLicencaSemRemuneracao, 8},
    {"03.03.01.01", tntsLicencaRemunerada, 9},
    {"02.05.01.01", tntsLicencaMedica, 10},
    {"02.05.01.03", tntsLicencaMedica, 10},
    {"02.06.01.01", tntsMandatoSindical, 11},
    {"02.08.01.01", tntsLicencaMaternidadeDeducaoGPS, 14},
    {"03.04.01.01", tntsPremioFerias, 15},
    {"01.01.01.05", tntsCasamento, 16},
    {"01.01.01.07", tntsLicencaPaternidade, 18},
    {"01.01.01.08", tntsDoacaoDeSangue, 19},
    {"01.01.01.09", tntsComparecimentoEmJuizo, 20},
    {"01.01.01.10", tntsProvasdeVestibular, 21},
    {"02.11.01.01", tntsLicencaMaternidadeProrrogacao, 26},
    {"02.13.01.01", tntsLicencaPaternidadeProrrogacao, 28},
    {"02.05.01.02", tntsAvisoPrevioTrabalhado, 36},
};
constexpr int kPosicaoLicencaMedica = 10;

// Days from a date to another, both counted.
int DiasEntre(pl::TDateTime de, pl::TDateTime ate) { return static_cast<int>(pl::DateOf(ate) - pl::DateOf(de)) + 1; }

}  // namespace

// ---- Base --------------------------------------------------------------------------------------

TnMoxCalculoHorasEmDias::TnMoxCalculoHorasEmDias(int codigoEmpresa, int codigoFuncContr, int codigoEvento,
                                                 double ceReferEvent, pl::TDateTime compet,
                                                 std::string codigoEstrutura, bool estruturaValidaConverterEmDias,
                                                 pl::TnClientDataSet* cursorFuncionario,
                                                 TmoxOMascEvento* mascEvento)
    : FCodigoEmpresa(codigoEmpresa), FCodigoFuncContr(codigoFuncContr), FCodigoEvento(codigoEvento),
      FCeReferEvent(ceReferEvent), FCompet(pl::DateOf(compet)), FCodigoEstrutura(std::move(codigoEstrutura)),
      FEstruturaValidaConverterEmDias(estruturaValidaConverterEmDias), FCursorFuncionario(cursorFuncionario),
      FMascEvento(mascEvento) {
  if (FCursorFuncionario == nullptr) return;
  FTipoSalario = FCursorFuncionario->FieldByName("TIPOSALARIO")->AsInteger();
  FPgtoDemMens = FCursorFuncionario->FieldByName("PGTODEMMENS")->AsInteger();
  FPgtoAdmMens = FCursorFuncionario->FieldByName("PGTOADMMENS")->AsInteger();
  FDataAdmissao = pl::DateOf(FCursorFuncionario->FieldByName("DATAADM")->AsDateTime());
  FDataDemissao = pl::DateOf(FCursorFuncionario->FieldByName("DATADEM")->AsDateTime());
}

bool TnMoxCalculoHorasEmDias::MesAdmissao() const { return FDataAdmissao != 0 && MesmoMes(FDataAdmissao, FCompet); }
bool TnMoxCalculoHorasEmDias::MesDemissao() const { return FDataDemissao != 0 && MesmoMes(FDataDemissao, FCompet); }

int TnMoxCalculoHorasEmDias::OpcaoDoMes(int outro) const {
  if (MesDemissao()) return FPgtoDemMens;
  if (MesAdmissao()) return FPgtoAdmMens;
  return outro;
}

int TnMoxCalculoHorasEmDias::BuscarDiasDoMesParamEmpresa() {
  pl::TDateTime referencia = FCompet;
  if (MesDemissao())
    referencia = FDataDemissao;
  else if (MesAdmissao())
    referencia = FDataAdmissao;
  const int dias = pl::DaysInMonth(referencia);
  switch (BuscarOpcaoDias()) {
    case 2: return dias;
    case 4: return dias >= 30 ? dias : 30;
    default: return 30;
  }
}

int TnMoxCalculoHorasEmDias::BuscarDiasMes() { return FuncHorista() ? 30 : BuscarDiasDoMesParamEmpresa(); }

std::string TnMoxCalculoHorasEmDias::FormatarHoraEmDia() {
  if ((FEstruturaValidaConverterEmDias || Contem(ESTRUTURADEFALTAS, FCodigoEstrutura)) && !FuncHorista()) {
    CalcularHorasEmDias();
    const std::string texto = pl::FloatToStr(FReferenciaEmDias);
    return texto + (pl::StrToIntDef(texto, 1) > 1 ? " Dias" : " Dia");
  }
  if (FMascEvento == nullptr) throw pl::Exception("TnMoxCalculoHorasEmDias: formatador de máscara não informado.");
  return FMascEvento->GetReferEventEx(FCodigoEmpresa, FCodigoFuncContr, FCodigoEvento, FCeReferEvent, true);
}

// ---- Normal hours ------------------------------------------------------------------------------

TnMoxCalculoHorasNormalEmDias::TnMoxCalculoHorasNormalEmDias(
    int codigoEmpresa, int codigoFuncContr, int codigoEvento, pl::TDateTime compet, std::string codigoEstrutura,
    bool estruturaValidaConverterEmDias, double ceReferEvent, double refHorasMensal, double refHorasTrab,
    double cargaHorariaDiaria, pl::TnClientDataSet* cursorFuncionario, TmoxOMascEvento* mascEvento)
    : TnMoxCalculoHorasEmDias(codigoEmpresa, codigoFuncContr, codigoEvento, ceReferEvent, compet,
                              std::move(codigoEstrutura), estruturaValidaConverterEmDias, cursorFuncionario,
                              mascEvento),
      FRefHorasMensal(refHorasMensal), FRefHorasTrab(refHorasTrab), FCargaHorariaDiaria(cargaHorariaDiaria) {}

void TnMoxCalculoHorasNormalEmDias::CalcularHorasEmDias() {
  FReferenciaEmDias = 0;
  const bool admitidoNoMes = MesAdmissao() && pl::DayOf(FDataAdmissao) > 1;
  if (admitidoNoMes) FDiasMesAdmissao = BuscarDiasMes() - pl::DayOf(FDataAdmissao) + 1;
  if (FCargaHorariaDiaria <= 0)
    throw pl::Exception("Escala não configurada para Funcionário " + std::to_string(FCodigoFuncContr) + " Empresa " +
                        std::to_string(FCodigoEmpresa));
  const double horasDia = admitidoNoMes ? FCargaHorariaDiaria / 60
                                        : pl::Dividir(pl::Dividir(FCargaHorariaDiaria * 30, BuscarDiasMes()), 60);
  double dias;
  if (FRefHorasTrab > 0 && FRefHorasMensal > 0) {
    dias = pl::Dividir(FCeReferEvent + 1, FRefHorasTrab + 1);
    dias = admitidoNoMes ? dias * FDiasMesAdmissao : pl::Dividir(pl::Dividir(dias * FRefHorasMensal, horasDia), 60);
  } else {
    dias = pl::Dividir(pl::Dividir(FCeReferEvent + 1, 60), horasDia);
  }
  FReferenciaEmDias = Contem(ESTRUTURASNAOTRUNC, FCodigoEstrutura)
                          ? pl::RoundValor(pl::TruncateValor(dias, 2), 1)
                          : static_cast<double>(pl::Round(dias));
}

// ---- Leave hours -------------------------------------------------------------------------------

TnMoxCalculoHorasAfastamentoEmDias::TnMoxCalculoHorasAfastamentoEmDias(
    int codigoEmpresa, int codigoFuncContr, int codigoEvento, int opcaoDiasMesCfgEmpMOX, double ceReferEvent,
    pl::TDateTime compet, std::string codigoEstrutura, bool estruturaValidaConverterEmDias,
    pl::TDateTime dataInicialFolha, pl::TDateTime dataFinalFolha, pl::TnClientDataSet* cursorFuncionario,
    TmoxOMascEvento* mascEvento)
    : TnMoxCalculoHorasEmDias(codigoEmpresa, codigoFuncContr, codigoEvento, ceReferEvent, compet,
                              std::move(codigoEstrutura), estruturaValidaConverterEmDias, cursorFuncionario,
                              mascEvento),
      FDataInicialFolha(pl::DateOf(dataInicialFolha)), FDataFinalFolha(pl::DateOf(dataFinalFolha)),
      FOpcaoDiasMesCfgEmpMOX(opcaoDiasMesCfgEmpMOX) {}

int TnMoxCalculoHorasAfastamentoEmDias::PosicaoSituacaoDaEstrutura(const std::string& estrutura) {
  for (const TEstruturaSituacao& e : kEstruturaSituacao)
    if (estrutura == e.estrutura) return e.posicao;
  return 0;
}

void TnMoxCalculoHorasAfastamentoEmDias::BuscarCodigoSituacao() {
  FPosicaoSituacao = PosicaoSituacaoDaEstrutura(FCodigoEstrutura);
  FTipoSituacao = TnTipoSituacaoEnum::StrCodigoTipoSituacao(FPosicaoSituacao);
}

void TnMoxCalculoHorasAfastamentoEmDias::BuscarAfastamento() {
  std::string t1 = FTipoSituacao, t2 = FTipoSituacao, t3 = FTipoSituacao;
  if (FPosicaoSituacao == kPosicaoLicencaMedica) {
    t1 = TnTipoSituacaoEnum::StrCodigoTipoSituacao(3);
    t2 = TnTipoSituacaoEnum::StrCodigoTipoSituacao(4);
    t3 = TnTipoSituacaoEnum::StrCodigoTipoSituacao(kPosicaoLicencaMedica);
  }
  FCursorAfastamento = pl::ExecutarSQL(
      "HorasEmDias04", pl::VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, pl::Variant::FromDate(FDataFinalFolha),
                                       pl::Variant::FromDate(FDataInicialFolha), FPosicaoSituacao != 0 ? 1 : 0, t1,
                                       t2, t3}));
}

void TnMoxCalculoHorasAfastamentoEmDias::AtualizarDatasAfastamento() {
  pl::TnClientDataSet& af = *FCursorAfastamento;
  const pl::TDateTime inicioMes = pl::StartOfTheMonth(FCompet);
  FDataInicioAfast = std::max(pl::DateOf(af.FieldByName("DATAAFAST")->AsDateTime()), inicioMes);
  if (!af.FieldByName("DATAPREVTERMINO")->IsNull())
    FDataFimAfast = pl::DateOf(af.FieldByName("DATAPREVTERMINO")->AsDateTime());
  else if (!af.FieldByName("DATATERMINO")->IsNull())
    FDataFimAfast = pl::DateOf(af.FieldByName("DATATERMINO")->AsDateTime());
  else
    FDataFimAfast = FCompet;
  if (FDataFimAfast > FCompet) FDataFimAfast = FCompet;
}

int TnMoxCalculoHorasAfastamentoEmDias::DiasAfastamento() const { return DiasEntre(FDataInicioAfast, FDataFimAfast); }

void TnMoxCalculoHorasAfastamentoEmDias::CalcularHoraNormalDiurna() {
  int afastado = 0;
  pl::TnClientDataSet& af = *FCursorAfastamento;
  for (af.First(); !af.Eof(); af.Next()) {
    AtualizarDatasAfastamento();
    const int posicao = TnTipoSituacaoEnum::Posicao(pl::StrToIntDef(pl::Trim(af.FieldByName("TIPOSIT")->AsString()), 0));
    if (posicao == 27 || posicao == 37 || posicao == 38 || posicao == 39) continue;
    afastado += DiasAfastamento();
  }
  FReferenciaEmDias = std::max(0, BuscarDiasDoMesParamEmpresa() - afastado);
}

double TnMoxCalculoHorasAfastamentoEmDias::CalcularHoraAfastamentoLicMedicaDiurna() {
  pl::TnClientDataSet& af = *FCursorAfastamento;
  pl::TDateTime inicio = pl::DateOf(af.FieldByName("DATAAFAST")->AsDateTime());
  FDataInicioLicMedica = inicio;
  pl::TDateTime fim = inicio + FDiasLicMedica;
  const pl::TDateTime inicioMes = pl::StartOfTheMonth(FCompet);
  if (inicioMes > fim) return 0;
  if (inicio < inicioMes) inicio = inicioMes;
  double dias;
  if (fim > FCompet) {
    fim = FCompet;
    dias = DiasEntre(inicio, fim);
  } else {
    dias = DiasEntre(inicio, fim) - 1;
  }
  if (FPosicaoSituacao == kPosicaoLicencaMedica)
    FReferenciaEmDias += dias;
  else
    FReferenciaEmDias += DiasEntre(fim, FDataFimAfast);
  return dias;
}

void TnMoxCalculoHorasAfastamentoEmDias::CalcularHoraAfastamentoDiurna() {
  const std::string tipoLicencaMedica = TnTipoSituacaoEnum::StrCodigoTipoSituacao(kPosicaoLicencaMedica);
  pl::TnClientDataSet& af = *FCursorAfastamento;
  for (af.First(); !af.Eof(); af.Next()) {
    AtualizarDatasAfastamento();
    pl::TField* lic = af.FieldByName("DIASLICMEDICA");
    FDiasLicMedica = lic->IsNull() ? 0 : lic->AsFloat();
    if (FPosicaoSituacao == kPosicaoLicencaMedica && FDiasLicMedica == 0) {
      if (pl::Trim(af.FieldByName("TIPOSIT")->AsString()) == tipoLicencaMedica) FReferenciaEmDias += DiasAfastamento();
    } else if (FDiasLicMedica > 0) {
      if (CalcularHoraAfastamentoLicMedicaDiurna() == 0) FReferenciaEmDias += DiasAfastamento();
    } else {
      FReferenciaEmDias += DiasAfastamento();
    }
  }
}

void TnMoxCalculoHorasAfastamentoEmDias::CalcularHorasEmDias() {
  FReferenciaEmDias = 0;
  BuscarCodigoSituacao();
  BuscarAfastamento();
  struct TLiberar {
    std::unique_ptr<pl::TnClientDataSet>& c;
    ~TLiberar() { c.reset(); }
  } liberar{FCursorAfastamento};
  if (FCodigoEstrutura == "01.01.01.01")
    CalcularHoraNormalDiurna();
  else
    CalcularHoraAfastamentoDiurna();
}

// ---- Cursors -----------------------------------------------------------------------------------

std::unique_ptr<pl::TnClientDataSet> TnMoxCalculoHorasEmDiasUtil::BuscarFuncionario(int codigoEmpresa,
                                                                                   pl::TDateTime compet) {
  return pl::ExecutarSQL("HorasEmDias01",
                         pl::VarArrayOf({codigoEmpresa, pl::Variant::FromDate(pl::StartOfTheMonth(compet)),
                                         pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(compet)))}));
}

std::unique_ptr<pl::TnClientDataSet> TnMoxCalculoHorasEmDiasUtil::BuscarEscalaFuncionario(int codigoEmpresa,
                                                                                         pl::TDateTime compet) {
  return pl::ExecutarSQL("HorasEmDias02",
                         pl::VarArrayOf({codigoEmpresa, pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(compet)))}));
}

int TnMoxCalculoHorasEmDiasUtil::BuscarOpcaoDiasMesCfgEmpresaMOX(int codigoEmpresa) {
  auto ds = pl::ExecutarSQL("HorasEmDias03", pl::Variant(codigoEmpresa));
  ds->First();
  return ds->Eof() ? 0 : ds->Fields(0)->AsInteger();
}
