// Entry of the recording of one calculated employee, and the removal of the
// earlier results, of the whole run and contract by contract.
#include <set>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/results/nmoxORemocaoFeriasRescisao.h"
#include "wagecore/results/nmoxORemocaoIntermitente.h"
#include "wagecore/results/nmoxORemocaoProvisao.h"
#include "wagecore/results/nmoxOResultadosDaFonte.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculoGravarRescisao.h"

void TmoxOCalculo::GravarCalculo(TnIntegrando integrando) {
  TCalculoContainer& c = *FContainer;
  // A consultation of the 13th salary only looks at the company of the
  // period row in hand.
  if (c.EhConsultaEvento13() && c.FTemMultiploVinculo && c.FcurPeriodoCalculo &&
      c.FcurPeriodoCalculo->FieldByName("CODIGOEMPRESA")->AsInteger() != c.FCodigoEmpresa)
    return;

  FInsPensaoJud = false;
  FInsPlanoSaude = false;

  if (NaoGravaMultiploVinculo(c)) {
    GuardarBasesMultiploVinculoSemGravar();
    return;
  }

  const int categoria =
      MapFuncionario != nullptr && MapFuncionario->CategeSocial.Bound() ? MapFuncionario->CategeSocial->AsInteger() : 0;
  AjustarEvento5043(c, integrando, categoria);

  switch (EscolherGravacao(c)) {
    case TnGravacaoCalculo::Ferias:
      GravarFerias();
      return;
    case TnGravacaoCalculo::Resilicao:
      GravarResilicao();
      return;
    case TnGravacaoCalculo::Intermitente:
      GravarIntermitente();
      return;
    case TnGravacaoCalculo::Rescisao:
      GravarRescisaoCalculo(*this);
      return;
    case TnGravacaoCalculo::Normal:
      GravarNormal(integrando);
      return;
  }
}

bool TmoxOCalculo::PodeCalcularContribSindical() {
  const TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  return (tipo == 1 || tipo == 50 || tipo == 60) && !c.FCalculandoProvisao && !c.FCalculandoResilicao;
}

namespace {

// The run's selection and dates as the removal reads them; the employees'
// calculation changes some of them on the way (receipt dates, payment date,
// company and period).
struct TEstadoRemocao {
  std::string empresas, funcs;
  pl::TDateTime compet = 0, inicial = 0, final_ = 0, pgto = 0;
  int empresa = 0, periodo = 0;

  static TEstadoRemocao De(const TCalculoContainer& c) {
    return {c.FEmpresas, c.FFuncs, c.FCompet, c.FDataInicial, c.FDataFinal, c.FDataPgto, c.FCodigoEmpresa,
            c.FCodigoPerCalc};
  }
  void Aplicar(TCalculoContainer& c) const {
    c.FEmpresas = empresas;
    c.FFuncs = funcs;
    c.FCompet = compet;
    c.FDataInicial = inicial;
    c.FDataFinal = final_;
    c.FDataPgto = pgto;
    c.FCodigoEmpresa = empresa;
    c.FCodigoPerCalc = periodo;
  }
};

// The contracts of a cursor's rows (company and contract at the columns
// given), in its order, each once.
std::vector<std::pair<int, int>> ContratosDoCursor(pl::TnClientDataSet* ds, int colEmpresa, int colContrato) {
  std::vector<std::pair<int, int>> r;
  if (ds == nullptr || !ds->Active()) return r;
  std::set<std::pair<int, int>> vistos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::pair<int, int> chave{ds->Fields(colEmpresa)->AsInteger(), ds->Fields(colContrato)->AsInteger()};
    if (vistos.insert(chave).second) r.push_back(chave);
  }
  return r;
}

pl::Variant DataRemocao(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

}  // namespace

// Removal of the results of an earlier run of the whole selection, in the
// flow's transaction, and the plan of the same removal contract by contract
// (FPlanoRemocao). No timed commit here: a failure must roll every removal
// of the run back.
void TmoxOCalculo::RemoverDadosJaCalculados() {
  TCalculoContainer& c = *FContainer;
  FPlanoRemocao.reset();
  if (c.FSimulado == tsCalMen || c.FSimulado == tsCalXml) return;
  if (FProgresso) FProgresso->ConfigurarProgressoParcial(2, "Removendo dados");
  // What the run's sources hold now, and the results of sources that no
  // longer exist (on trial here, as the rest).
  FotografarFontes();
  RemoverFontesRetiradas(true);
  const TnRemocao remocao = EscolherRemocao(c);
  auto plano = std::make_unique<TnPlanoRemocao>();
  // The removals written for a contract selection: a routine per employee
  // that runs them with the selection narrowed to its contract and the
  // run's dates as they stand now.
  auto planejarPorSelecao = [&] {
    plano->HaviaResultados = true;
    const TEstadoRemocao estado = TEstadoRemocao::De(c);
    for (const auto& [empresa, contrato] : ContratosDoCursor(c.FcurFuncionario.get(), 1, 2)) {
      const int e = empresa, k = contrato;
      plano->AdicionarRotina(e, k, [this, estado, remocao, e, k](pl::TnDMConexao*) {
        TCalculoContainer& cc = *FContainer;
        const TEstadoRemocao atual = TEstadoRemocao::De(cc);
        TEstadoRemocao so = estado;
        so.funcs = std::to_string(k);
        so.Aplicar(cc);
        try {
          RemoverDoContrato(remocao, e, k);
        } catch (...) {
          atual.Aplicar(cc);
          throw;
        }
        atual.Aplicar(cc);
      });
    }
  };
  switch (remocao) {
    case TnRemocao::Nenhuma:
      // A tax recalculation removes nothing ahead: each employee's own
      // recording rewrites its rows.
      if (c.FOpcoesFiltroImpostos != 0) plano->NadaARemover = true;
      break;
    case TnRemocao::Provisao: {
      const auto comandos = ComandosRemocaoProvisao(c.FCodigoTipoCalc, pl::nConfig().GetUsarProvisaoFeriasAntiga());
      if (!comandos.empty())
        for (const auto& [empresa, contrato] : ContratosDoCursor(c.FcurFuncionario.get(), 1, 2))
          for (const std::string& nome : comandos)
            plano->Adicionar(empresa, contrato, nome, {pl::Variant(empresa), pl::Variant(contrato), DataRemocao(c.FCompet)});
      plano->HaviaResultados = true;
      DeletarProvisao();
      break;
    }
    case TnRemocao::Resilicao:
      planejarPorSelecao();
      DeletarResilicao();
      break;
    case TnRemocao::FeriasNormal:
      planejarPorSelecao();
      DeletarDadosFeriasNormal(c, {PodeCalcularContribSindical()});
      break;
    case TnRemocao::FeriasColet: {
      // Each receipt of the run, under its contract.
      if (pl::TnClientDataSet* rf = c.curReciboFerias.get(); rf != nullptr && rf->Active())
        for (rf->First(); !rf->Eof(); rf->Next()) {
          const int empresa = rf->Fields(0)->AsInteger(), contrato = rf->Fields(1)->AsInteger();
          for (const char* nome : kRemocaoRecibo)
            plano->Adicionar(empresa, contrato, nome,
                             {pl::Variant(empresa), pl::Variant(contrato), DataRemocao(rf->Fields(5)->AsDateTime()),
                              DataRemocao(rf->Fields(4)->AsDateTime()),
                              pl::Variant(rf->Fields(6)->IsNull() ? 1 : rf->Fields(6)->AsInteger())});
        }
      try {
        const std::int64_t tocadas = plano->ExecutarTudo();
        plano->HaviaResultados = tocadas > 0;
        plano->NadaARemover = tocadas == 0 && !plano->TemRotinas();
      } catch (const std::exception& e) {
        throw pl::Exception(std::string("Remoção dados férias coletivas, erro: \r\n") + e.what());
      }
      break;
    }
    case TnRemocao::Rescisao:
      planejarPorSelecao();
      DeletarDadosRescisao(c, {PodeCalcularContribSindical()});
      break;
    case TnRemocao::Intermitente:
      // A first calculation of the receipts: nothing to remove employee by
      // employee (checked before the trial removal empties the tables).
      if (HaDadosIntermitenteARemover(c, FIDCalculo)) {
        planejarPorSelecao();
      } else {
        plano->HaviaResultados = false;
        plano->NadaARemover = true;
      }
      DeletarDadosIntermitente(c, FIDCalculo);
      break;
    case TnRemocao::Recalc: {
      TnApoioRemocaoRecalc apoio;
      const pl::TnEtapaCalcAuto etapa = c.FCalculandoProvisao ? pl::tExecutarContabilizacao : pl::tCalculoFolha;
      apoio.PodeIrProximaEtapa = [etapa](int empresa) {
        return pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(empresa, etapa);
      };
      apoio.TemEmpComCalcCompetPosterior = [this](int empresa) { return TemEmpComCalcCompetPosterior(empresa); };
      apoio.ConfigurarPeriodo = [this] { ConfiguraPeriododeCalculo(); };
      apoio.PodeCalcularContribSindical = PodeCalcularContribSindical();
      try {
        *plano = PlanejarRemocaoRecalc(c, apoio);
        // A first calculation of the period: a count per table instead of
        // the statements for every contract.
        const std::int64_t tocadas = plano->SemLinhasNoBanco() ? 0 : plano->ExecutarTudo();
        plano->HaviaResultados = tocadas > 0;
        plano->NadaARemover = tocadas == 0 && !plano->TemRotinas();
      } catch (const std::exception& e) {
        throw pl::Exception(std::string("Remoção dados recálculo, erro: \r\n") + e.what());
      }
      break;
    }
  }
  FPlanoRemocao = std::move(plano);
  if (FProgresso) FProgresso->IncProgressoParcial();
}

void TmoxOCalculo::RemoverDoContrato(TnRemocao remocao, int empresa, int contrato) {
  TCalculoContainer& c = *FContainer;
  switch (remocao) {
    case TnRemocao::Resilicao:
      // The contract's own resilição row gives the sequence.
      if (pl::TnClientDataSet* resc = c.curRescisao.get(); resc != nullptr && resc->Active() &&
                                                          !resc->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                                                                        pl::VarArrayOf({pl::Variant(empresa),
                                                                                        pl::Variant(contrato)})))
        resc->First();
      DeletarResilicao();
      return;
    case TnRemocao::FeriasNormal:
      DeletarDadosFeriasNormal(c, {PodeCalcularContribSindical()});
      return;
    case TnRemocao::Rescisao:
      DeletarDadosRescisao(c, {PodeCalcularContribSindical()});
      return;
    case TnRemocao::Intermitente:
      DeletarDadosIntermitente(c, FIDCalculo);
      return;
    default:
      return;
  }
}

void TmoxOCalculo::PrepararGravacaoFuncionario(int empresa, int contrato) {
  FContratosVistos.insert({empresa, contrato});
  MarcarLeiturasDoContrato(empresa, contrato);
  if (FPlanoRemocao && !FPlanoRemocao->NadaARemover && FPlanoRemocao->Tem(empresa, contrato)) {
    FPlanoRemocao->ExecutarContrato(empresa, contrato);
    EsquecerUltSeqIRRF(empresa, contrato);
  }
  if (PodeCalcularContribSindical()) {
    if (!FContratosContribSind) FContratosContribSind = ContratosContribSindDoMes(*FContainer, FIDCalculo);
    if (FContratosContribSind->count({empresa, contrato}) != 0)
      InserirCalcContrSindContrato(*FContainer, FIDCalculo, empresa, contrato);
  }
}

void TmoxOCalculo::RemoverCalculoNaoVisitado() {
  if (!FPlanoRemocao) return;
  std::vector<std::pair<int, int>> restantes;
  for (const auto& chave : FPlanoRemocao->Contratos())
    if (FContratosVistos.count(chave) == 0 && FContratosComFalhaDeDados.count(chave) == 0)
      restantes.push_back(chave);
  if (restantes.empty()) return;
  pl::TTransacao transacao;
  FPlanoRemocao->Executar(restantes);
  transacao.Commit();
  for (const auto& chave : restantes) FContratosVistos.insert(chave);
}

bool TmoxOCalculo::RemoverRescisoesForaDoPeriodo() {
  TCalculoContainer& c = *FContainer;
  const std::vector<TnRescisaoForaDoPeriodo> removidas = ::RemoverRescisoesForaDoPeriodo(c);
  if (removidas.empty()) return false;
  const int empresa = EmpresaUnicaRemocao(c.FEmpresas);
  for (const TnRescisaoForaDoPeriodo& r : removidas) {
    if (c.FGerenteAviso != nullptr)
      c.FGerenteAviso->AddAviso(
          TextoRescisaoForaDoPeriodo(empresa, r) + PeriodosMensaisComRescisao(empresa, r.Contrato, c.FCompet),
          empresa, r.Contrato);
    TnFonteAlterada f;
    f.Tipo = TnTipoFonte::Rescisao;
    f.Empresa = empresa;
    f.Contrato = r.Contrato;
    f.Periodo = c.FCodigoPerCalc;
    f.TipoCalc = c.FCodigoTipoCalc;
    f.Competencia = pl::DateOf(c.FCompet);
    f.Removida = true;
    f.Competencias = {f.Competencia};
    FFontesRemovidas.push_back(f);
  }
  return true;
}

std::string TmoxOCalculo::TextoCalculoParcial() const {
  const int n = FFuncionariosGravados;
  const std::string quantos = n == 1 ? "1 funcionário" : std::to_string(n) + " funcionários";
  if (n == 0) return "Nenhum funcionário foi gravado; o cálculo anterior foi mantido.";
  if (FPlanoRemocao && FPlanoRemocao->HaviaResultados)
    return (n == 1 ? "Foi recalculado e gravado " : "Foram recalculados e gravados ") + quantos +
           "; os demais funcionários mantêm os resultados do cálculo anterior.";
  return "Foram calculados e gravados os resultados completos de " + quantos +
         "; os demais funcionários não foram calculados.";
}
