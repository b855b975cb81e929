// The request of one payroll calculation and the runner that carries it out:
// company validation, the per-company lock, the PIS incidence alignment, the
// call of the calculation object, the clean-up and the end-of-run messages.
#include <nlohmann/json.hpp>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/shared-rules/nMoxUtilPrevidenciaComplementar.h"
#include "wagebase/shared-rules/nmoxFgtsDigitalUtil.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/calculation-input/nmoxUtilCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"
#include "wagecore/services/notifications/nMoxNotificacoes.h"

namespace {

// This text is also a key: DecidirEmpresasBloqueadas compares the heading of the lock control with
// it to tell a calculation from other work, so both wordings must stay identical.
const char kUmaEmpresaBloqueada[] = "Há outro usuário efetuando cálculo na empresa neste momento.";
const char kAbortadoPeloUsuario[] = "Cálculo abortado pelo usuário.";

// The test relies on the order of the enumeration: a value inserted between the two ends counts as
// simulated, and one added after the last does not.
bool EhSimulado(TnTipoSimulado s) { return s >= tsCalMen && s <= tsRescisaoSimulada; }

// The lock question; -1 when nobody can answer it (an unattended run).
int PerguntarBloqueio(const std::string& texto) {
  try {
    // The answer is the position of the button: 0 forces, 1 tries again, 2 aborts.
    // DecidirEmpresasBloqueadas tests these numbers, so the order of the labels matters.
    return pl::nMessageDlg(texto, pl::mtConfirmation, {"Forçar Geração", "Nova tentativa", "Abortar"}, 2, 2);
  } catch (const pl::Exception& e) {
    // An unanswered question is recognised only by the start of its message. Any other exception
    // goes on to the caller.
    if (std::string_view(e.what()).starts_with("pergunta sem resposta")) return -1;
    throw;
  }
}

// Runs `corpo` in a transaction of its own: committed, or rolled back and
// raised again.
template <class F>
void EmTransacao(F&& corpo) {
  pl::TTransacao transacao;
  corpo();
  transacao.Commit();
}

}  // namespace

TCalculoFolha::TCalculoFolha() = default;

// VerificaCalculoEmp obtains this shared instance through GetInstance, so a pointer to it must not
// be kept beyond the end of a request.
TCalculoFolha::~TCalculoFolha() { TnmoxUtilCalculo::ReleaseInstance(); }

// The work is split in two: corpo validates, locks, calculates and reports, and fechar takes the
// calculation down, whether corpo succeeded or threw. FCalculo exists only in between, which is
// why the helpers that read it test for null.
void TCalculoFolha::ExecutarCalculo(TnIntegrando integrando) {
  // The run hears a stop between its contracts and keeps those it finished.
  const pl::TInterrupcaoPropria paradaPropria;
  NenhumContratoGravado = false;
  // A factory set by the caller replaces the default calculation object. The reference taken below
  // is valid until fechar resets FCalculo.
  FCalculo = FabricaCalculo ? FabricaCalculo() : std::make_unique<TmoxOCalculo>();
  TmoxOCalculo& calc = *FCalculo;
  if (!PastaXML.empty()) calc.ConfigurarPathXML(PastaXML);
  // The notification manager is lent to the calculation for the run, and fechar takes it back
  // before the calculation is destroyed.
  calc.FGerenteNotificacoes = GerenteNotificacoes;
  calc.FNotificacoesNoAviso = NotificacoesNoAviso;

  auto corpo = [&] {
    // This stands outside the inner try: a failure here is not turned into an "Erro Cálculo"
    // message but goes straight to the outer handler, which still runs fechar.
    AtualizarEtapaCalcAutoProcessandoTodasEmp();
    try {
      calc.FCaptionForm = CaptionForm;
      if (!OrdemEventosConferida) calc.ValidarEventos();

      TCalculoContainer& c = calc.Container();
      if (GerenteAviso == nullptr) {
        // Notices are needed from here on, so a caller that gave no manager gets one owned by this
        // object. It stays after the run, where the caller can read it, and a second run on the
        // same object uses it again.
        FGerenteAvisoProprio = std::make_unique<pl::TnAviso>();
        GerenteAviso = FGerenteAvisoProprio.get();
        FGerenteAvisoInterno = true;
      }
      c.FGerenteAviso = GerenteAviso;
      calc.AvisarFalhasProcedsPersonalizados();

      calc.FPeriodoInicial = PeriodoInicial;
      c.FSimulaFormula = SimulaFormula;
      calc.SetPermitirCancelar(PermitirCancelar);
      calc.FInformarDataPgtoIndividualInterm = InformarDataPgtoIndividualInterm;
      calc.FEhSimulacaoCalc = EhSimulacaoCalc;
      calc.FDeixarValidarEmpresaeSocialEPeriodoPosterior = DeixarValidarEmpresaeSocialEPeriodoPosterior;
      calc.FEhCalculoPeloDissidio = EhCalculoPeloDissidio;
      calc.FAoGravarProvisao = AoGravarProvisao;

      // The processing group is folded into the company filter before anything is validated, so
      // the later steps work from one list.
      const std::string doGrupo = pl::EmpresasGrupoCalculo(CodigoGrupoProc, Empresas, true);
      // A group without companies selects none ("-1"): refused, not calculated as every company.
      if (CodigoGrupoProc != 0 && doGrupo == "-1")
        throw pl::EnParam(std::string_view("CodigoGrupoProc"),
                          "Grupo Processamento: nenhuma empresa no grupo de processamento " +
                              std::to_string(CodigoGrupoProc));
      Empresas = doGrupo;
      // The group is already expressed in Empresas. Clearing it keeps Calcular, which also
      // receives it, from getting the same selection twice.
      CodigoGrupoProc = 0;
      // From here on Empresas holds just the accepted companies. The lock, the PIS alignment, the
      // calculation and the checks after the run all read this reduced list.
      Empresas = VerificaCalculoEmp(Empresas);

      if (VerificarPodeCalcular(Empresas)) {
        // A simulated run leaves the incidences of the events as they are and puts no mark on the
        // companies.
        if (!EhSimulado(Simulado)) {
          ValidarIncidenciaTributacaoPis(Empresas);
          MarcarEmpresas();
          pl::PontoDeEspera("calculo-marcado");
        }
        // The marks and the run's CLCFOLHA rows go in every case.
        auto liberar = [&] {
          // An error while releasing the marks is held back so that the CLCFOLHA rows are still
          // deleted, then raised. If the deletion fails as well, its error is the one the caller
          // gets.
          std::exception_ptr erro;
          try {
            if (ControleCalculo) ControleCalculo->LiberarEmpresas();
          } catch (...) {
            erro = std::current_exception();
          }
          LimparTabelaCalculoFolha(calc.IdCalculo());
          if (erro) std::rethrow_exception(erro);
        };
        try {
          calc.Calcular(CodigoPerCalculo, CodigoTipoCalc, Recalcular, Compet, DataInicial, DataFinal,
                        DataPgto, Empresas, Estabs, Organogramas, Funcs, Sindicatos, TipoDctoCompl,
                        CodigoTipoCalcCompl, CodigoPerCalcCompl, CompetRescIgualFechMes, TiposContrs,
                        OpcoesFiltroImpostos, CodigoGrupoProc, PossuiComplAdto, DataPgtoDiret, UtilMemCalc,
                        Simulado, RescisaoComplementar, PgtoDissidioNaRescisao, TipoRescisao,
                        TipoCorrecaoRecalImp, AlterarValorExistenteRecalImp, EventosCorrecaoRecalImp,
                        CodigoSindDissidioEmp, CodigoConvocacao, CodigoTipoCalculoReciboIntermitente,
                        SeqReciboIntermitente, UtilizaNovaRegraDissidio, PerfilCalculo, CodigoConfig,
                        SeqReciboFerias, PercentualReciboFerias, ConsiderarHistoricoSalario,
                        TipoRegraTribCompl, DeixarValidarEmpresaeSocialEPeriodoPosterior, integrando,
                        NaoGravarCalculo);
          // The averages are moved out now because fechar destroys the calculation. The clear
          // leaves the source in a known empty state, which a move alone does not promise.
          EventoMediaCalculada = std::move(calc.FEventoMediaCalculada);
          calc.FEventoMediaCalculada.clear();
        } catch (...) {
          // Nothing more goes into a damaged database: the marks of a
          // process that is gone are cleared by the next run.
          if (!pl::BancoDanificado()) try {
              // A second failure during this clean-up is swallowed, so that the error that ended
              // the calculation is the one reported.
              liberar();
            } catch (...) {
            }
          throw;
        }
        // After a successful calculation a failed release is not swallowed: it reaches the handler
        // below and is reported like any other error.
        liberar();
      }

      // These results are copied here because the calculation object no longer exists once fechar
      // has run.
      Abortado = calc.FAbortarCalculo;
      // With 0 contracts written and 2 failed this is true. With 0 written and 0 failed it stays
      // false, so a selection that matched nobody is not taken for a failure; one contract written
      // also makes it false.
      NenhumContratoGravado = calc.FFuncionariosGravados == 0 &&
                              (!calc.FContratosComFalha.empty() || !calc.FContratosComFalhaDeDados.empty());

      if (ImprimeMensagemSimulaRescisao && !Abortado) {
        ImprimeMensagemSimulacao();
      } else {
        const char* titulo = "Geração do Cálculo da Folha";
        if (pl::EhCalcAutoFolha() && CodigoTipoCalc == tncfProvisaoDecTer)
          titulo = "Gerações Contábeis - Cálculo da Provisão de 13o.";
        else if (pl::EhCalcAutoFolha() &&
                 (CodigoTipoCalc == tncfProvisaoFerias || CodigoTipoCalc == tncfProvisaoFeriasEmDias))
          titulo = "Gerações Contábeis - Cálculo da Provisão de Férias";
        GerenteAviso->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
        const std::string concluido = "Cálculo de " + NomeDoCalculo() + " concluído.\r\n" + calc.FMensagemTempo;
        // The closing text has two ways out: into the notices, together with any time text still
        // pending, or into MensagemTempo, which fechar may show in a dialog.
        if (!GerenteAviso->IsEmpty() || !ShowTempo) {
          if (!MensagemTempo.empty()) {
            GerenteAviso->AddInformacao(MensagemTempo);
            // Cleared once it is in the notices; otherwise fechar would show the same text again
            // in its dialog.
            MensagemTempo.clear();
          }
          GerenteAviso->AddInformacao(concluido);
          if (CodigoTipoCalc == tncfRescisao && pl::nConfig().GetHabilitaFGTSRescisorio()) {
            const std::string onde = pl::EhHttpExe()
                                         ? "no cloud, em Operações > Folha de Pagamento > Configurador "
                                           "Unificado > Empresa."
                                         : "no desktop, em Configurações > Configurador Inteligente > "
                                           "Empresa.";
            GerenteAviso->AddInformacao(
                "Para solicitar o extrato e a guia do FGTS rescisório no site do FGTS Digital, certifique-se "
                "de que "
                "a opção 'Utiliza guia automatizada FGTS Rescisório' esteja definida como 'Sim'.\r\nVocê "
                "pode "
                "encontrar esse campo " +
                onde);
          }
        } else {
          // The new text is added after the pending one, so several runs on the same object gather
          // their times in one message.
          AdicionarMensagemTempo(MensagemTempo + concluido);
        }
        ValidarInconsistenciasDeIncidencias(integrando);
      }
    } catch (const std::exception& e) {
      // A stop asked for (cancel, Ctrl+C) ends the run as such: its text
      // says what the run kept; in an automated run, a stop asked for ends
      // the run there (its steps say what they kept), not only this step.
      if (dynamic_cast<const pl::EAbort*>(&e) != nullptr &&
          (!pl::EhCalcAutoFolha() || pl::InterrupcaoSolicitada()))
        throw;
      // A refused item is the clerk's to mend: told as such, not as a failure of the calculation.
      if (dynamic_cast<const pl::EnParam*>(&e) != nullptr && !pl::EhCalcAutoFolha()) throw;
      // Whatever gets past the two tests above is reported under this prefix, and the branches
      // below decide whether it is thrown or only recorded.
      const std::string mensagem = std::string("Erro Cálculo: ") + e.what();
      // A damaged database stops every step after this one too.
      if (pl::BancoDanificado()) throw pl::Exception(mensagem);
      if (pl::EhCalcAutoFolha() && GerenteAviso != nullptr) {
        // In an automated run the error is recorded in the notices and on the step of the
        // companies, and nothing is thrown, so the steps that follow can go on.
        GerenteAviso->AddErro(mensagem);
        calc.AtualizarEtapaCalcAutoComErroTodasEmp(mensagem);
      } else if (OpcoesFiltroImpostos == 0 || GerenteAviso == nullptr) {
        // An ordinary run throws. Only a tax recalculation that has a notice manager falls to the
        // last branch, where the error is recorded and the caller continues.
        throw pl::Exception(mensagem);
      } else {
        // A tax recalculation that failed must not look done.
        GerenteAviso->AddErro(mensagem);
        GerenteAviso->FTemErros = true;
      }
    }
  };

  auto fechar = [&] {
    // This runs on the failure path too, after corpo has had its chance to record an error on the
    // same step, so the order of the two updates matters.
    AtualizarEtapaCalcAutoSemRestricoes();
    std::exception_ptr erro;
    try {
      // An error here is kept until the notification manager is detached and the calculation
      // freed; raising it at once would skip both.
      calc.DestruirContainer();
    } catch (...) {
      erro = std::current_exception();
    }
    // The manager outlives the container its checks read: it keeps only
    // its rows, and a later run configures it again.
    GerenteNotificacoes = calc.FGerenteNotificacoes;
    if (GerenteNotificacoes) {
      GerenteNotificacoes->GetFiltros().Clear();
      GerenteNotificacoes->SetContainer(nullptr);
      GerenteNotificacoes->FCodigoEmpresa = 0;
    }
    // The reference calc is dead after this line; nothing below may use it.
    FCalculo.reset();
    if (erro) std::rethrow_exception(erro);
    // The dialog is for a single desktop run. With MultiCalculo set, the text is left in
    // MensagemTempo and no window opens.
    if (!pl::EhCloud() && !MultiCalculo && !pl::ModoTeste() && !MensagemTempo.empty())
      pl::nMessageDlg(MensagemTempo, pl::mtInformation, {"OK"});
  };

  try {
    corpo();
  } catch (...) {
    // The error already on its way out matters more than one met while closing, so the latter is
    // dropped.
    try {
      fechar();
    } catch (...) {
    }
    throw;
  }
  fechar();
}

// ---- Companies and the lock -------------------------------------------------------

std::string TCalculoFolha::VerificaCalculoEmp(const std::string& empresas) {
  // A complementary termination takes its period and its document type from fields of its own. The
  // rest of the method uses the two locals, so the choice is made only here.
  const bool tipo61 = CodigoTipoCalc == tncfRescisaoCompl;
  const int periodo = tipo61 ? CodigoPerCalcComplResc : CodigoPerCalculo;
  // The conversion keeps only the low byte, so the value is always from 0 to 255; a -1, for
  // instance, would become 255.
  const int tipoDcto = static_cast<std::uint8_t>(tipo61 ? TipoDctoComplResc : TipoDctoCompl);
  // Some types are validated under the rules of another. A thirteenth-salary provision for
  // December is checked as a normal payroll and one for any other month as thirteenth salary,
  // while both vacation provisions are checked as vacation.
  int tipoValidacao = CodigoTipoCalc;
  if (CodigoTipoCalc == tncfFeriasRescisao || CodigoTipoCalc == tncfResilicao)
    tipoValidacao = tncfRescisao;
  else if (CodigoTipoCalc == tncfProvisaoDecTer)
    tipoValidacao = pl::MonthOf(Compet) == 12 ? tncfNormal : tncfDecTerSal;
  else if (CodigoTipoCalc == tncfProvisaoFerias || CodigoTipoCalc == tncfProvisaoFeriasEmDias)
    tipoValidacao = tncfFerias;
  const bool provisao = CodigoTipoCalc == tncfProvisaoDecTer || CodigoTipoCalc == tncfProvisaoFerias ||
                        CodigoTipoCalc == tncfProvisaoFeriasEmDias;
  // Besides being passed to the validation, this flag suppresses the notices on closed eSocial
  // periods further down.
  const bool silencioso = EhSimulacaoCalc || provisao || DeixarValidarEmpresaeSocialEPeriodoPosterior ||
                          pl::EhCalcAutoFolha() || pl::EhTesteExecMultCalc();

  // Zero stands for no approval date: it is what the validation receives when the type needs none
  // or the query finds no row.
  pl::TDateTime dataHomolog = 0;
  const bool complementoHomologado =
      (CodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc || CodigoTipoCalc == tncfFolhaDissidioColet ||
       CodigoTipoCalc == tncfFolhaCompl || CodigoTipoCalc == tncfRescisaoCompl) &&
      (tipoDcto > 1 || tipoDcto == 3);
  if (CodigoTipoCalc == tncfFolhaComplAgrup || complementoHomologado) {
    pl::TnDMConexao* con = pl::nDMConexao();
    con->StartTransactionRO(1);
    try {
      // For a grouped period the date is that of the grouping period, through the coalesce. Rows
      // come in company order and only the first is read, so the lowest company code with a row
      // supplies the date for the whole list.
      auto ds = pl::ExecutarSQL(
          "select PC.CodigoEmpresa, POI.DATAHOMOLG from PeriodoCalculo PC "
          " join PeriodoCalculoOutInf POI on POI.CodigoEmpresa = PC.CodigoEmpresa "
          "  and POI.CodigoPerCalculo = coalesce(PC.CODIGOPERCALCULOAGRUPADOR, PC.CodigoPerCalculo) "
          " where PC.CodigoPerCalculo = :PERIODO and PC.TipoDctoCompl = :TIPO " +
              pl::FilterInterval("PC.CodigoEmpresa", empresas) + " order by PC.CodigoEmpresa",
          pl::VarArrayOf({periodo, tipoDcto}));
      if (!ds->IsEmpty()) {
        ds->First();
        dataHomolog = ds->Fields(1)->AsDateTime();
      }
      con->CommitRO(1);
    } catch (...) {
      // The transaction only reads, so it is closed with a commit on the error path too. Leaving
      // without it would keep transaction 1 open.
      con->CommitRO(1);
      throw;
    }
  }
  TnmoxUtilCalculo* util = TnmoxUtilCalculo::GetInstance();
  // A company whose eSocial apuração is closed is calculated once eSocial
  // processed its reopening: both commands named, runnable as printed.
  auto reabrirECalcular = [&](const TApuracaoeSocialFechada& a, const std::vector<int>& empresasDoCalculo) {
    std::string lista;
    for (int e : empresasDoCalculo) lista += (lista.empty() ? "" : ",") + std::to_string(e);
    // A contract list with a space or a semicolon is quoted as one argument: 10 gives Funcs=10,
    // while 10;12 gives "Funcs=10;12", which a shell would otherwise cut at the semicolon.
    const std::string funcs = pl::Trim(Funcs);
    std::string calculo = "TnmoxDPCalculo --selecao CodigoEmpresa=" + lista +
                          " --selecao CodigoPerCalculo=" + std::to_string(CodigoPerCalculo);
    if (!funcs.empty())
      calculo +=
          funcs.find_first_of(" ;") != std::string::npos ? " \"Funcs=" + funcs + "\"" : " Funcs=" + funcs;
    return "(" + pl::ComandoReaberturaApuracaoeSocial(empresasDoCalculo, a.Compet, a.IndApuracao) +
           "); processada a reabertura (S-1298) pelo eSocial, calcule de novo (" + calculo + ").";
  };
  std::string aceitas;
  try {
    aceitas =
        util->BuscarValidarEmpresaParaCalculo(empresas, periodo, Compet, DataPgto, dataHomolog, tipoValidacao,
                                              tipoDcto, Simulado, silencioso, TipoRescisao);
  } catch (const EnApuracaoeSocialFechada& e) {
    // The validation's own text ends where the command can follow, so the reopening and the new
    // calculation are appended for all the companies it names.
    throw pl::Exception(e.what() + reabrirECalcular(e.Apuracao, e.Apuracao.Empresas));
  }
  if (GerenteAviso != nullptr && !silencioso) {
    // When only some companies are closed the validation returns the others, and each one left out
    // gets a notice with a command for itself alone.
    const TApuracaoeSocialFechada& fechadas = util->Fechadas();
    for (int empresa : fechadas.Empresas)
      GerenteAviso->AddAviso(
          "A empresa " + std::to_string(empresa) +
              " ficou de fora do cálculo: o período de apuração do eSocial da competência " +
              pl::FormatDateTime(fechadas.IndApuracao == 2 ? "yyyy" : "mm/yyyy", fechadas.Compet) +
              " está fechado. Para calculá-la, o período deve ser reaberto " +
              reabrirECalcular(fechadas, {empresa}),
          empresa);
    for (const auto& [empresa, texto] : util->AvisosFechamento()) GerenteAviso->AddAviso(texto, empresa);
  }
  // Registered companies left out for want of a payroll configuration (the
  // screen's check names the codes registered nowhere).
  if (GerenteAviso != nullptr)
    for (const std::string& parte : util->Descartadas())
      if (pl::ExecutarSQL("SELECT COUNT(*) FROM EMPRESA WHERE " +
                          pl::FilterInterval("CODIGOEMPRESA", parte, pl::tiNumeric, 0, false))
              ->Fields(0)
              ->AsInteger() > 0)
        GerenteAviso->AddAviso("Empresas: nenhuma empresa com a folha configurada em " + parte +
                               "; ficou de fora, as demais seguem.");
  return aceitas;
}

bool TCalculoFolha::VerificarPodeCalcular(const std::string& empresas) {
  // Every call builds a new control object, so a retry sees the marks as they are now. The new
  // object is complete before the old one goes, which matters because a retry passes in the list
  // obtained from the old one; do not read the parameter after this line.
  ControleCalculo = std::make_unique<TnControleCalculo>(empresas);
  if (GerenteAviso != nullptr)
    for (const auto& [empresa, texto] : ControleCalculo->MarcasAbandonadas())
      GerenteAviso->AddAviso(texto, empresa);
  // A decision to force belongs to one reading of the marks. It is reset here so that a retry or a
  // new round of MarcarEmpresas does not inherit it.
  FSeguirSobreBloqueio = false;
  if (EhSimulado(Simulado) || pl::ModoTeste() || EhRecalculoImpostos) {
    // No question: the run goes on over any mark.
    FSeguirSobreBloqueio = true;
    return true;
  }
  if (!ControleCalculo->TemEmpresasBloqueadas()) return true;
  // This returns true only when the run may go over the marks; the refusals leave by exception.
  return DecidirEmpresasBloqueadas();
}

bool TCalculoFolha::DecidirEmpresasBloqueadas() {
  // A work (the eSocial generation, ...) holding the mark is named: no one
  // is calculating.
  const std::string cabecalho = ControleCalculo->CabecalhoBloqueio();
  const bool deCalculo = cabecalho == kUmaEmpresaBloqueada;
  // A tax recalculation asks nothing and stops at once with the heading as its error.
  if (OpcoesFiltroImpostos > 0) throw pl::Exception(cabecalho);
  const std::string texto = !deCalculo ? cabecalho
                            : ControleCalculo->EmpresasBloqueadas().size() == 1
                                ? kUmaEmpresaBloqueada
                                : "Há Empresas sendo calculadas por outro usuário neste momento.";
  if (pl::EhCalcAutoFolha()) {
    if (GerenteAviso != nullptr)
      GerenteAviso->AddInformacao(
          "O cálculo já estava sendo efetuado por outro usuário. Foi forçada a geração automaticamente.");
    // MarcarEmpresas reads this flag and then accepts companies that remain marked by another run.
    FSeguirSobreBloqueio = true;
    return true;
  }
  // The list comes with line breaks, good for the dialog; the error for web and unattended runs
  // turns them into spaces.
  const std::string bloqueadas = ControleCalculo->EmpresasBloqueadasStr();
  // Asked in the web too (the page shows the question); there aborting
  // names the companies in the error.
  const int resposta = PerguntarBloqueio(texto + "\r\n" + bloqueadas + "\r\n\r\n" + "O que deseja fazer?");
  if (resposta == 0) {
    // Forcing needs a second confirmation, where 0 is "Sim"; any other answer aborts the run.
    const int confirma = pl::nMessageDlg(
        "Esta opção poderá causar inconsistência no banco de dados. \r\nPara os cálculos que estão sendo "
        "executados ou \r\nem memória neste momento, referente a esta empresa. \r\nTem certeza que deseja "
        "continuar?",
        pl::mtConfirmation, {"Sim", "Não"}, 1, 1);
    if (confirma != 0) throw pl::Exception(kAbortadoPeloUsuario);
    FSeguirSobreBloqueio = true;
    return true;
  }
  // The retry starts again from a fresh reading, so the question returns for as long as a company
  // is still marked.
  if (resposta == 1) return VerificarPodeCalcular(ControleCalculo->Empresas());
  // Web build and unattended runs: the text with the companies on one line.
  if (resposta < 0 || pl::EhHttpExe())
    throw pl::Exception(texto + " " + pl::StringReplace(bloqueadas, "\r\n", " ") + ". Cálculo abortado.");
  throw pl::Exception(kAbortadoPeloUsuario);
}

void TCalculoFolha::MarcarEmpresas() {
  const int idCalculo = FCalculo != nullptr ? FCalculo->IdCalculo() : 0;
  // The counter rises only in rounds where marks were refused and yet the new reading shows no
  // company blocked. The third such round ends the run; rounds with a visible mark are settled by
  // VerificarPodeCalcular and do not count.
  for (int semMarca = 0;;) {
    // The result lists the companies another run got first. Empty means that every mark was
    // obtained.
    const std::vector<int> tomadas = ControleCalculo->GravarEmpresas(idCalculo);
    if (tomadas.empty() || FSeguirSobreBloqueio) return;
    // Taken by another run since the reading: this run's own marks go, and
    // the companies are decided on like any company found marked.
    ControleCalculo->LiberarEmpresas();
    // This either returns with permission to go on or throws. It also replaces ControleCalculo, so
    // the test below reads the new object, and the next round writes its marks through it.
    VerificarPodeCalcular(Empresas);
    // Held again and again by a run that leaves no mark to show (a database
    // session still closing): the run stops rather than trying forever.
    if (!ControleCalculo->TemEmpresasBloqueadas() && ++semMarca == 3) {
      std::string lista;
      for (int e : tomadas) lista += (lista.empty() ? "" : ", ") + std::to_string(e);
      throw pl::Exception(std::string(kUmaEmpresaBloqueada) + " Empresas: [" + lista + "]. Cálculo abortado.");
    }
  }
}

// For run 57 the delete covers the rows 57 and -57. Both paths of ExecutarCalculo come here
// through liberar, except when the database is damaged.
void TCalculoFolha::LimparTabelaCalculoFolha(int idCalculo) {
  pl::TnModoSaver semConversao(pl::TnModo::PodeOnSQLConverte, false);
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1, true, false);
  try {
    // The run's rows and those of a group of the vacation provision in days
    // (the run's id negated) that a failure left.
    pl::ExecutarSQLDireto("Delete from CLCFOLHA where IDCALCULO in (" + std::to_string(idCalculo) + ", " +
                          std::to_string(-idCalculo) + ")");
    con->Commit(1);
  } catch (const std::exception& e) {
    // The rollback comes before the new exception so that transaction 1 is not left open for the
    // next step.
    con->RollBack(1);
    throw pl::Exception(std::string("Problema ao limpar tabela CLCFolha.") + e.what());
  }
}

void TCalculoFolha::AdicionarMensagemTempo(const std::string& texto) {
  // In the cloud the text is always emptied, so nothing accumulates there and fechar has nothing
  // to show.
  MensagemTempo = pl::EhCloud() ? std::string() : texto;
}

// ---- PIS incidences ---------------------------------------------------------------------

bool TCalculoFolha::EhEmpresaComTributacaoPis(const std::string& empresas) {
  // FilterInterval brings its own leading AND here, since it is appended to a finished condition.
  // One company with PERCPIS = 1 in the list is enough for a true result.
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, PERCPIS   FROM CFGEMPRESAMOX   WHERE PERCPIS = 1    " +
                            pl::FilterInterval("CODIGOEMPRESA", empresas) + " ");
  return !ds->IsEmpty();
}

bool TCalculoFolha::EhCalculoTributacaoPis(const std::string& empresas) {
  // The tests on fields come first and the query last, so a run of another type costs no database
  // access.
  const bool provisao = FCalculo != nullptr && FCalculo->Container().FCalculandoProvisao;
  if (provisao || EhSimulacaoCalc || SimuladoRescisao) return false;
  if (CodigoTipoCalc != tncfNormal && CodigoTipoCalc != tncfFerias && CodigoTipoCalc != tncfRescisao)
    return false;
  return EhEmpresaComTributacaoPis(empresas);
}

std::string TCalculoFolha::PegarSQLIncidenciaTributacaoPis() {
  // This condition must stay equal to the one in UpdateSQLIncidenciaTributacaoPis, or the events
  // listed to the user would differ from those changed. In SQL a comparison with null is not true,
  // so a pair with a null side does not select an event by itself.
  return "SELECT (CODIGOEVENTO || ' - ' || DESCREVENTO) AS EVENTOS  FROM EVENTO  WHERE (INSSMENSALEMP <> "
         "PISMENSAL "
         " OR INSS13EMP <> PIS13  OR INSSFERIASEMP <> PISFERIAS)";
}

std::string TCalculoFolha::UpdateSQLIncidenciaTributacaoPis() {
  // All three columns are written even when one pair differs; the pairs that already agree receive
  // the value they had.
  return "UPDATE EVENTO SET  PISMENSAL = INSSMENSALEMP,  PIS13     = INSS13EMP,  PISFERIAS = INSSFERIASEMP  "
         "WHERE "
         "(INSSMENSALEMP <> PISMENSAL      OR INSS13EMP <> PIS13      OR INSSFERIASEMP <> PISFERIAS)";
}

std::string TCalculoFolha::MontarMsgIncidenciaTributacaoPis() {
  // The tense differs on purpose of use: the automated text is read in the notices after the
  // update, the other appears in a dialog before it.
  if (pl::EhCalcAutoFolha())
    return "O(s) evento(s) com incidências de PIS diferentes das incidências de INSS foram atualizados para "
           "evitar "
           "divergências entre o valor calculado Tovaris X eSocial ";
  return "O eSocial considera a mesma base para o cálculo do INSS Empresa e do PIS s/ folha de pagamento. "
         "\r\n"
         "Orienta-se aplicar as mesmas incidências para evitar divergências entre o valor calculado Tovaris "
         "X "
         "eSocial. \r\nO(s) evento(s) com incidências de PIS diferentes das incidências de INSS serão "
         "atualizados. ";
}

void TCalculoFolha::ValidarIncidenciaTributacaoPis(const std::string& empresas) {
  if (!EhCalculoTributacaoPis(empresas)) return;
  // The select has no company filter: one company with this taxation brings in every diverging row
  // of EVENTO.
  auto ds = pl::ExecutarSQL(PegarSQLIncidenciaTributacaoPis());
  if (ds->IsEmpty()) return;
  const std::string texto = MontarMsgIncidenciaTributacaoPis();
  if (!pl::EhCalcAutoFolha()) pl::nMessageDlg(texto, pl::mtInformation, {"OK"});
  // A notice manager is required here without a test; ExecutarCalculo guarantees one before it
  // calls this method.
  GerenteAviso->AddTituloMensagem("Eventos com incidências de PIS atualizados para mesma incidência de INSS",
                                  pl::ntMsgAviso);
  if (pl::EhCalcAutoFolha()) GerenteAviso->AddAviso(texto);
  // The names are listed before the update, because afterwards the same select would no longer
  // find these events.
  for (ds->First(); !ds->Eof(); ds->Next())
    GerenteAviso->AddInformacao(ds->FieldByName("EVENTOS")->AsString());
  AtualizarIncidenciaTributacaoPis();
  // The events are put in order again only after the new incidences are committed, so the ordering
  // works on the updated rows.
  OrdenarEventosTributacaoPis();
}

void TCalculoFolha::AtualizarIncidenciaTributacaoPis() {
  EmTransacao([&] { pl::ExecutarSQLDireto(UpdateSQLIncidenciaTributacaoPis()); });
}

void TCalculoFolha::OrdenarEventosTributacaoPis() {
  TnOrdenarEventos ordenar;
  ordenar.Processar();
}

// ---- Checks after the run ---------------------------------------------------------------

bool TCalculoFolha::PodeValidarIncidFGTSINSS() {
  // Outside a run there is no calculation object, and the provision flag then counts as false.
  const bool provisao = FCalculo != nullptr && FCalculo->Container().FCalculandoProvisao;
  return (CodigoTipoCalc == tncfNormal || CodigoTipoCalc == tncfRescisao) && !EhSimulado(Simulado) &&
         !provisao && !EhSimulacaoCalc && !SimuladoRescisao;
}

void TCalculoFolha::ValidarInconsistenciasDeIncidencias(TnIntegrando integrando) {
  // A calculation started by an integration gets neither check.
  if (integrando != tiNenhum) return;
  if (PodeValidarIncidFGTSINSS()) ValidarInconsistenciaEventosIncidFGTSINSS();
  // The income-tax check is wider than the one above: it runs for every calculation type, as long
  // as nothing is simulated.
  if (EhSimulado(Simulado) || EhSimulacaoCalc || SimuladoRescisao) return;
  ValidarInconsistenciaEventosIncidIRRF();
}

void TCalculoFolha::ValidarInconsistenciaEventosIncidFGTSINSS() {
  // The message lists are static and outlive the call. This local object frees them on every way
  // out, including the early return and an exception, after the notices have taken their texts.
  struct TLiberar {
    ~TLiberar() { TnmoxFgtsDigitalUtil::LiberarListaMensagem(); }
  } liberar;
  const bool silencioso = pl::EhCalcAutoFolha() || pl::EhTesteExecMultCalc();
  const bool valido =
      CodigoTipoCalc == tncfRescisao
          ? TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSRescisao(Empresas, Compet, silencioso)
          : TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSNormal(Empresas, Compet, silencioso);
  // Without a notice manager the findings have nowhere to go, so the lists are simply released.
  if (valido || GerenteAviso == nullptr) return;
  if (!TnmoxFgtsDigitalUtil::FListaEventosFGTS.empty()) {
    GerenteAviso->AddTituloMensagem(
        "Para evitar divergências no FGTS Digital, revise o campo \"Incidência Tributária para FGTS\" dos "
        "seguintes eventos:",
        pl::ntMsgAviso);
    for (const std::string& e : TnmoxFgtsDigitalUtil::FListaEventosFGTS) GerenteAviso->AddInformacao(e);
  }
  if (!TnmoxFgtsDigitalUtil::FListaEventosINSS.empty()) {
    GerenteAviso->AddTituloMensagem(
        "Para evitar divergências na DCTFWeb, revise o campo \"Incidência Tributária Previdência Social\" dos "
        "seguintes eventos:",
        pl::ntMsgAviso);
    for (const std::string& e : TnmoxFgtsDigitalUtil::FListaEventosINSS) GerenteAviso->AddInformacao(e);
  }
}

void TCalculoFolha::ValidarInconsistenciaEventosIncidIRRF() {
  TnMoxUtilPrevidenciaComplementar util;
  util.Empresas(Empresas)
      .Contratos(Funcs)
      .CompetenciaInicial(Compet)
      .CompetenciaFinal(pl::EndOfTheMonth(Compet))
      .PodeExibirMensagens(!pl::EhCalcAutoFolha() && !pl::EhTesteExecMultCalc())
      .GerenteAviso(GerenteAviso);
  util.ValidarEventosAposCalculo();
}

void TCalculoFolha::ImprimeMensagemSimulacao() {
  // Both filters become part of the text given to Format, so they must hold no percent sign of
  // their own.
  const std::string filtros =
      pl::FilterInterval("R.CODIGOEMPRESA", Empresas) + pl::FilterInterval("R.CodigoFuncContr", Funcs);
  // The template takes the group number, an empty text or "not" for the null test, and the list of
  // event types. Group 1 finds types 1 to 3 without the Homolognet code, group 2 finds types 4 to
  // 7 that have one.
  const std::string parte =
      " select R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, %d as TIPO, R.CODIGOEVENTO, E.DESCREVENTO "
      " from RESCISAOEVENTO R join EVENTO E on E.CODIGOEVENTO = R.CODIGOEVENTO "
      " where E.CODIGOEVENTOHOMOLOGNET is %s null and E.TIPOEVENTO in (%s) and R.CODIGOEVENTO < 5000 "
      " and R.VALOREVENTO > 0 " +
      filtros;
  const std::string sql = pl::Format(parte, {1, "", "1, 2, 3"}) + " union " +
                          pl::Format(parte, {2, "not", "4, 5, 6, 7"}) + " order by 1, 2, 3, 4";
  auto ds = pl::ExecutarSQL(sql);
  if (ds->IsEmpty()) return;
  // atoi stops at the first character that is not a digit: "12" and "12,15" both give 12, and an
  // empty text gives 0. The report is therefore about one company and one contract.
  const int empresa = std::atoi(Empresas.c_str());
  const int contrato = std::atoi(Funcs.c_str());
  GerenteAviso->AddTituloMensagem("ATENÇÃO: Inconcistência no relatório!", pl::ntMsgErro);
  GerenteAviso->AddErro("O valor líquido da rescisão não está igual ao demonstrado na listagem dos eventos.");
  GerenteAviso->AddErro("", empresa, contrato);
  const char* titulos[] = {"Campo Evento Homolognet não informado no cadastro do Evento",
                           "Campo Evento Homolognet indevido no cadastro do Evento"};
  // The same rows are walked twice, once per group, and First rewinds the cursor each time. The
  // flag writes the heading just before the first matching row, so a group without rows has no
  // heading.
  for (int tipo = 1; tipo <= 2; ++tipo) {
    bool titulo = false;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (ds->Fields(0)->AsInteger() != empresa || ds->Fields(1)->AsInteger() != contrato ||
          ds->Fields(2)->AsInteger() != RescisaoComplementar || ds->Fields(3)->AsInteger() != tipo)
        continue;
      if (!titulo) GerenteAviso->AddTituloMensagem(titulos[tipo - 1], pl::ntMsgErro);
      titulo = true;
      GerenteAviso->AddAviso(ds->Fields(4)->AsString() + " - " + ds->Fields(5)->AsString());
    }
  }
}

// ---- Factories -------------------------------------------------------------------------

std::unique_ptr<TCalculoFolha> TCalculoFolha::MontarCalculo(int codigoEmpresa, int codigoFuncContr,
                                                            int codigoPerCalculo) {
  auto ds = pl::ExecutarSQL(
      " select CodigoPerCalculo ,DataInicialFolha ,DataFinalFolha ,DataPgto ,DataPgtoDiret ,Compet "
      ",CodigoTipoCalc "
      ",TipoDctoCompl from PeriodoCalculo where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = "
      ":pCodigoPerCalculo",
      pl::VarArrayOf({codigoEmpresa, codigoPerCalculo}));
  auto r = std::make_unique<TCalculoFolha>();
  if (!ds->IsEmpty()) ds->First();
  r->CodigoPerCalculo = ds->FieldByName("CodigoPerCalculo")->AsInteger();
  r->CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(ds->FieldByName("CodigoTipoCalc")->AsInteger());
  r->Recalcular = true;
  r->Compet = ds->FieldByName("Compet")->AsDateTime();
  r->DataInicial = ds->FieldByName("DataInicialFolha")->AsDateTime();
  r->DataFinal = ds->FieldByName("DataFinalFolha")->AsDateTime();
  r->DataPgto = ds->FieldByName("DataPgto")->AsDateTime();
  // The filters are reduced to one company and one contract, so the request calculates this
  // contract alone.
  r->Empresas = std::to_string(codigoEmpresa);
  r->Funcs = std::to_string(codigoFuncContr);
  // With an empty caption NomeDoCalculo looks the name up from the calculation type.
  r->CaptionForm.clear();
  r->DataPgtoDiret = ds->FieldByName("DataPgtoDiret")->AsDateTime();
  r->TipoDctoCompl = ds->FieldByName("TipoDctoCompl")->AsInteger();
  return r;
}

std::string TCalculoFolha::NomeDoCalculo() const {
  // The caller's caption wins, then the description in TIPOCALCULO, then the number, as in "tipo
  // 3". A failing query is ignored, since it only serves a message and must not turn a finished
  // calculation into an error.
  if (!pl::Trim(CaptionForm).empty()) return CaptionForm;
  // A caller that named no calculation: the type's own description.
  try {
    auto ds = pl::ExecutarSQL("SELECT DESCRTIPOCALC FROM TIPOCALCULO WHERE CODIGOTIPOCALC = :T",
                              pl::Variant(static_cast<int>(CodigoTipoCalc)));
    if (!ds->IsEmpty() && !pl::Trim(ds->Fields(0)->AsString()).empty()) return pl::Trim(ds->Fields(0)->AsString());
  } catch (const std::exception&) {
  }
  return "tipo " + std::to_string(static_cast<int>(CodigoTipoCalc));
}

std::unique_ptr<TCalculoFolha> TCalculoFolha::MontarCalculoNormal(int codigoEmpresa, int codigoFuncContr,
                                                                  TnTipoCalculoFolha codigoTipoCalc,
                                                                  pl::TDateTime compet) {
  auto ds = pl::ExecutarSQL(
      " select CodigoPerCalculo ,DataInicialFolha ,DataFinalFolha ,DataPgto ,DataPgtoDiret from "
      "PeriodoCalculo "
      "where CodigoEmpresa = :pCodigoEmpresa and Compet = :pCompet and CodigoTipoCalc = :pCodigoTipoCalc",
      pl::VarArrayOf({codigoEmpresa, pl::Variant::FromDate(compet), static_cast<int>(codigoTipoCalc)}));
  auto r = std::make_unique<TCalculoFolha>();
  if (!ds->IsEmpty()) ds->First();
  r->CodigoPerCalculo = ds->FieldByName("CodigoPerCalculo")->AsInteger();
  // The type and the month come from the arguments, which were also the search keys; the row
  // supplies only the period code and the dates.
  r->CodigoTipoCalc = codigoTipoCalc;
  r->Compet = compet;
  r->Recalcular = true;
  r->DataInicial = ds->FieldByName("DataInicialFolha")->AsDateTime();
  r->DataFinal = ds->FieldByName("DataFinalFolha")->AsDateTime();
  r->DataPgto = ds->FieldByName("DataPgto")->AsDateTime();
  r->Empresas = std::to_string(codigoEmpresa);
  r->Funcs = std::to_string(codigoFuncContr);
  // This caption is fixed whatever type is passed, so the closing message uses it without a query.
  r->CaptionForm = "Mensal";
  r->DataPgtoDiret = ds->FieldByName("DataPgtoDiret")->AsDateTime();
  return r;
}

// ---- Automated pipeline ------------------------------------------------------------------

pl::TnEtapaCalcAuto TCalculoFolha::PegarEtapaCalc() const {
  // The three provisions belong to the accounting step of the pipeline and all other types to the
  // payroll step. Both status updates below ask here, so start and end fall on the same step.
  return CodigoTipoCalc == tncfProvisaoDecTer || CodigoTipoCalc == tncfProvisaoFerias ||
                 CodigoTipoCalc == tncfProvisaoFeriasEmDias
             ? pl::tExecutarContabilizacao
             : pl::tCalculoFolha;
}

void TCalculoFolha::AtualizarEtapaCalcAutoProcessandoTodasEmp() {
  pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigTodasEmp(PegarEtapaCalc(), pl::tsecaProcessando,
                                                                    "");
}

void TCalculoFolha::AtualizarEtapaCalcAutoSemRestricoes() {
  pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigEmpresasSemRestricoes(PegarEtapaCalc(),
                                                                                 pl::tsecaConcluido);
}

std::string TCalculoFolha::ToJson() const {
  // This is a summary of the request, not a full copy: filters such as Estabs and Sindicatos are
  // left out. Enumerations are written as numbers, and Abortado has a meaning only after
  // ExecutarCalculo.
  nlohmann::json j;
  j["CodigoPerCalculo"] = CodigoPerCalculo;
  j["CodigoTipoCalc"] = static_cast<int>(CodigoTipoCalc);
  j["Recalcular"] = Recalcular;
  j["Compet"] = Compet;
  j["DataInicial"] = DataInicial;
  j["DataFinal"] = DataFinal;
  j["DataPgto"] = DataPgto;
  j["Empresas"] = Empresas;
  j["Funcs"] = Funcs;
  j["CaptionForm"] = CaptionForm;
  j["Simulado"] = static_cast<int>(Simulado);
  j["OpcoesFiltroImpostos"] = OpcoesFiltroImpostos;
  j["Abortado"] = Abortado;
  // The library's dump throws on text that is not valid UTF-8, so Empresas, Funcs and CaptionForm
  // must be in that encoding.
  return j.dump();
}
