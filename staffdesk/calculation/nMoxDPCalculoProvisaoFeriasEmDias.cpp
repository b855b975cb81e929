// The vacation provision in days (calculation type 72) over a range of
// competences, inside one transaction: the previous-competence check first,
// then one run per competence, each under a save point so that a failing
// competence is undone alone and the others are kept.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/calculation/ValidarCalculoCompetenciaAnterior.h"
#include "staffdesk/calculation/nmoxDPCalculoProvisao.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/provisions/ProvisoesPosteriores.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

namespace staffdesk {

namespace {

// Each pair consists of a condition and its exact negation: a field is cleared precisely when it
// is disabled, so no hidden leftover filter reaches the calculation. Change both together.
constexpr const char* kRegraAHabilita = "VAZIO( PCODIGOGRUPOPROC )";
constexpr const char* kRegraALimpa = "NOT(VAZIO( PCODIGOGRUPOPROC ))";
// Used for the filters that make sense only without a group and without chosen contracts. Filling
// either one disables and clears them.
constexpr const char* kRegraBHabilita = "AND([VAZIO( PCODIGOGRUPOPROC ), VAZIO( PCODIGOFUNCCONTR )])";
constexpr const char* kRegraBLimpa = "OR([NOT(VAZIO( PCODIGOGRUPOPROC )), NOT(VAZIO( PCODIGOFUNCCONTR ))])";

}  // namespace

// The screen is its own observer of the previous-competence check and passes the notifications on
// to the run's notice list. Executar calls ExecutarProvisao, which owns the transaction, the
// company marks and the notices; that calls CalcularCompetencias, which leaves the months kept in
// FGravadas and the failed ones in FDesfeitas for the steps that follow.
class TnMoxDPCalculoProvisaoFeriasEmDias : public pl::TnDMDovodOroza, public IObserver {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "00 Áreas de Trabalho\\08 Provisões";
    a.SetCaption("Cálculo Férias em Dias");
    a.MenuIndex = 0;
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoProvisao";
    a.SetControlaDireito(true);
    // The hash is made from a fixed text and not from the class name, so renaming the class leaves
    // it unchanged.
    a.Hash = pl::TnActionList::GetHashComp("actTnMoxDMProvisaoFeriasEmDias");
  }

  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }

  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
    // ExecutarProvisao opens the transaction itself, because the company marks have to be made
    // before it starts.
    SetNaoCriarTrans(true);
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    pl::TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Processar Provisões Férias em Dias";
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    // Refreshes the provision screens when Executar is left, normally or by an exception. By then
    // ExecutarProvisao has returned, so its transaction is already committed or undone and the
    // screens read the final state.
    struct TAtualizar {
      ~TAtualizar() {
        const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
        for (const char* tela : {"TnMoxDMProvisaoFeriasEmDias", "TnMoxDCProvisaoFeriasEmDias",
                                 "TnMoxDMProvisaoFeriasEmDiasRateio", "TnMoxDCProvisaoFeriasEmDiasRateio"}) {
          // Each screen has its own try, so one that fails does not keep the others from
          // refreshing, and its error does not escape the destructor, which would end the program.
          try {
            pl::AtualizarDM(tela, "", empresa);
          } catch (...) {
          }
        }
      }
    } atualizar;
    ExecutarProvisao();
  }

  // Called from inside Validar, while the run's notice list exists; outside a run the pointer is
  // null and the notification is dropped. The kind with employee data arrives from the check with
  // an empty text and is told apart by its codes. Other kinds are ignored.
  void ReceberNotificacao(const TNotificacao& n) override {
    if (!FGerenteAviso) return;
    if (n.ATipoMensagem == competenciaanterior::nInformacao)
      FGerenteAviso->AddInformacao(n.AMensagemRodape);
    else if (n.ATipoMensagem == competenciaanterior::nInformacaoDadosEmpresa)
      FGerenteAviso->AddInformacao(n.AMensagemRodape, n.ACodigoEmpresa, n.ACodigoEstab, n.ACodigoFuncContr);
  }

 private:
  pl::TDateTime Data(const char* alias) {
    pl::TnpqParamItem& item = Item(alias);
    // An empty date becomes 0, so callers get a plain date and need no null test.
    return item.IsNull() ? 0 : item.GetAsDate();
  }
  // 0 stands for no group, also when the text is not a number.
  int Grupo() const { return pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0); }
  // The company of the step status and of the user rights: 0 for a list.
  int Empresa() const { return pl::StrToIntDef(pl::Trim(Param("Empresas")), 0); }

  // Order matters here: notices first, since the later steps write to them; then the company
  // marks; then the transaction with the checks and the calculation. Any exception between the
  // start and the commit undoes the whole run and is passed on.
  void ExecutarProvisao() {
    FGerenteAviso = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    FGerenteAviso->LimparTodosOsAvisos();
    // Frees the notice list however the function ends. It is declared before marca and so
    // destroyed after it, which keeps the list available until the mark is released.
    struct TLiberar {
      std::unique_ptr<pl::TnAviso>& a;
      ~TLiberar() { a.reset(); }
    } liberar{FGerenteAviso};

    // The companies are marked as calculating, committed apart, for the
    // whole run: its calculations mark them inside the screen's transaction,
    // where another clerk's calculation would not see the mark and would
    // wait on its row instead of being told. Released after the
    // transaction ends, committed or undone. When another run holds one of
    // them, the calculation asks what to do, as it always did.
    std::vector<int> empresas;
    // With neither companies nor a group the list stays empty, and the run is refused once the
    // transaction has started.
    if (!pl::Trim(Param("Empresas")).empty() || Grupo() != 0) {
      const auto lista = pl::CriarListaEmpresa(pl::EmpresasGrupoCalculo(Grupo(), Param("Empresas"), true));
      for (lista->First(); !lista->Eof(); lista->Next()) empresas.push_back(lista->Fields(0)->AsInteger());
    }
    std::optional<TnMarcaCalculoTrabalho> marca;
    // The optional stays empty when a company is already being calculated, so nothing is released
    // at the end that this run did not mark.
    if (!EmpresasEmCalculo(empresas)) marca.emplace(empresas);

    // Stands before the try, so a transaction that could not be started is not rolled back.
    pl::ComecarTransacao();
    try {
      if (pl::Trim(Param("Empresas")).empty() && Grupo() == 0)
        throw pl::Exception("Nenhuma Empresa Selecionada!");
      // Checks the month before the first one to calculate: a run from 01/03/2024 looks at
      // 01/02/2024. It only adds notices and does not stop the run. The object lives until the end
      // of this statement, which is why the whole chain, Validar included, must remain one
      // expression.
      TValidarCalculoCompetenciaAnterior::New()
          ->AdicionarObserver(this)
          .SetCodigoEmpresa(Param("Empresas"))
          .SetCodigoGrupoProc(Grupo())
          .SetCodigoEstab(Param("pCodigoEstab"))
          .SetClassifOrgan(Param("pOrgans"))
          .SetCodigoFuncContr(Param("pCodigoFuncContr"))
          .SetCodigoSindicato(Param("pCodigoSindicato"))
          .SetCodigoTipoContr(Param("pCodigoTipoContr"))
          .SetCompetIni(pl::IncMonth(Data("pCompetInicial"), -1))
          .Validar();
      // An automatic payroll run skips the check of the user's rights.
      if (!pl::EhCalcAutoFolha())
        pl::ControleUsuario()->ValidarAcaoUsuarioMox(Empresa(), 2, Data("pCompetInicial"),
                                                     Data("pCompetFinal"));
      {
        // The inner block ends the life of this object before the following steps begin.
        TnOrdenarEventos ordenar;
        ordenar.Processar();
      }
      // Months whose results read what changed since are not provisioned.
      RecusarResultadosDesatualizados(
          pl::EmpresasGrupoCalculo(Grupo(), Param("Empresas"), true), Data("pCompetInicial"),
          "A " + DescreverProvisao(72, Data("pCompetInicial"), Data("pCompetFinal")), 0, Data("pCompetFinal"),
          72);
      // Returns normally even when months failed; the outcome is in FGravadas and FDesfeitas. Only
      // a stop, or an error outside the handling of a single month, comes back as an exception.
      CalcularCompetencias();
      // A later month already calculated started from the last one kept.
      if (FDesfeitas.empty() || !FGravadas.empty())
        AvisarProvisoesPosteriores(*FGerenteAviso, pl::EmpresasGrupoCalculo(Grupo(), Param("Empresas"), true),
                                   72, FDesfeitas.empty() ? Data("pCompetFinal") : FGravadas.back());
      // Run by the job executor, the notices are not listed here.
      if (!pl::EhExecutorJobs()) FGerenteAviso->Listar();
      pl::ComitarTransacao();
    } catch (...) {
      // Also undoes months whose save points were already released, since those belong to this
      // transaction.
      pl::DesfazerTransacao();
      throw;
    }
    // Reached only after the commit, and while the company marks are still held.
    if (!pl::EhCalcAutoFolha()) ConcluirProvisoes(FGravadas, FDesfeitas);
  }

  void CalcularCompetencias() {
    // True from two months on. It decides who closes the step status, whether a stopped
    // calculation ends the loop, and what the calculation is told in MultiCalculo.
    const bool varias = Data("pCompetFinal") > Data("pCompetInicial");
    // A one-competence run concludes the step, also when it fails; the
    // closing 4 keeps a warning or an error written during the step.
    struct TConcluir {
      bool varias;
      ~TConcluir() {
        if (varias) return;
        // Errors are swallowed because this may run while another exception is on its way, and a
        // second one leaving a destructor would end the program.
        try {
          pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigEmpresasSemRestricoes(
              pl::tGeracaoProvisoes, pl::tsecaConcluido);
        } catch (...) {
        }
      }
    } concluir{varias};
    // The lists are members and would otherwise still hold the months of an earlier run.
    FGravadas.clear();
    FDesfeitas.clear();
    pl::TDateTime c = Data("pCompetInicial");
    // The last month is included: January to March runs three times and ends when c reaches April.
    // A final month before the first gives no pass at all.
    while (!(Data("pCompetFinal") < c)) {
      // Created anew in each pass, so undoing one month cannot reach back into the month before.
      // Without a connection it stays empty, and the uses below test for that.
      std::optional<pl::TSavePoint> ponto;
      if (pl::nDMConexao()) ponto.emplace();
      try {
        // A new calculation object for each month, so no setting or result carries over from the
        // previous one.
        auto calculo = std::make_unique<TCalculoFolha>();
        TCalculoFolha& r = *calculo;
        r.CodigoTipoCalc = tncfProvisaoFeriasEmDias;
        r.Recalcular = true;
        r.Compet = c;
        r.DataInicial = c;
        // EndOfTheMonth points to the last moment of the month and DateOf drops the time:
        // 01/02/2024 gives 29/02/2024.
        r.DataFinal = pl::DateOf(pl::EndOfTheMonth(c));
        r.DataPgto = c;
        r.DataPgtoDiret = c;
        // The same selection that the previous-competence check received, so both look at the same
        // contracts.
        r.Empresas = Param("Empresas");
        r.Estabs = Param("pCodigoEstab");
        r.Organogramas = Param("pOrgans");
        r.Funcs = Param("pCodigoFuncContr");
        r.Sindicatos = Param("pCodigoSindicato");
        r.TiposContrs = Param("pCodigoTipoContr");
        r.CodigoGrupoProc = Grupo();
        r.PossuiComplAdto = false;
        r.MultiCalculo = varias;
        r.CaptionForm = "Provisão Férias";
        // A borrowed pointer: the list belongs to this class and outlives the calculation object,
        // which is destroyed at the end of the pass.
        r.GerenteAviso = FGerenteAviso.get();
        r.UtilMemCalc = Item("UtilMemCalc").GetAsBoolean();
        r.Simulado =
            static_cast<TnTipoSimulado>(Item("Simulado").IsNull() ? 0 : Item("Simulado").GetAsInteger());
        r.ExecutarCalculo(tiNenhum);
        // From here on the month can only be undone together with the whole transaction.
        if (ponto) ponto->Liberar();
        // Ends the loop without an exception, so the months finished before are still committed.
        // The stopped month enters neither list.
        if (varias && r.Abortado) {
          FGerenteAviso->AddAviso("Abortado");
          break;
        }
        // Every contract failed on its own (each told): the month recorded nothing.
        if (r.NenhumContratoGravado) {
          // Counted as undone although no exception was thrown, so that the closing steps do not
          // take it for a recorded month.
          FDesfeitas.push_back(c);
          FGerenteAviso->AddInconsistencia("A " + DescreverProvisao(72, c) +
                                           " não foi gravada: todos os contratos falharam (veja o erro de cada "
                                           "um). Competência: " + pl::FormatDateTime("MM/YYYY", c));
        } else {
          FGravadas.push_back(c);
        }
      } catch (const pl::EAbort&) {
        // Passed on unchanged, so a stop is not noted as a failed month and ExecutarProvisao
        // undoes the entire run.
        throw;
      } catch (const std::exception& e) {
        // A stop heard by the calculation as its own failure is a stop:
        // the screen's transaction undoes every competence.
        if (pl::InterrupcaoSolicitada())
          throw pl::EAbort("Cálculo da provisão de férias em dias interrompido na competência " +
                           pl::FormatDateTime("mm/yyyy", c) + " (" + e.what() +
                           "): as provisões desta execução foram desfeitas.");
        // Undone to its save point; the next competences go on.
        if (ponto) {
          // An error while undoing is swallowed, so the one reported below remains the error that
          // made the month fail.
          try {
            ponto->Desfazer();
          } catch (...) {
          }
        }
        FDesfeitas.push_back(c);
        FGerenteAviso->AddInconsistencia(std::string(e.what()) +
                                         " Competência: " + pl::FormatDateTime("MM/YYYY", c));
        // Written after the return to the save point; before it, the error status would be undone
        // along with the month.
        pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(Empresa(), pl::tGeracaoProvisoes,
                                                                  pl::tsecaErro, e.what());
      }
      // Reached after a kept month and after a failed one, so one failure does not hold back the
      // months that follow.
      c = pl::IncMonth(c, 1);
    }
  }

  // Exists only while ExecutarProvisao runs; ReceberNotificacao relies on null meaning that no run
  // is active.
  std::unique_ptr<pl::TnAviso> FGerenteAviso;
  // The run's months kept and undone, in order.
  std::vector<pl::TDateTime> FGravadas, FDesfeitas;

  // The aliases are the names the methods above ask for, and the rules refer to them in capitals.
  // The last two items are not shown on the form and start at "0", so a run from the screen uses
  // those values.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Hint = "Código da Empresa"},
      {.Alias = "pCompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO"},
      {.Alias = "pCompetFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO"},
      {.Alias = "pCodigoGrupoProc",
       .Caption = "Grupo Processamento",
       .Hint = "Código do Grupo de Processamento"},
      {.Alias = "Empresas",
       .Caption = "Empresas",
       .Dicionario = "CodigoEmpresa",
       .ConsultMultSelect = true,
       .Hint = "Códigos das Empresas",
       .ExprEnabled = kRegraAHabilita,
       .ExprClear = kRegraALimpa},
      {.Alias = "pCodigoFuncContr",
       .Caption = "Funcionários",
       .Dicionario = "CodigoFuncContr",
       .ConsultFields = "CodigoFuncContr",
       .ConsultMultSelect = true,
       .Hint = "Códigos dos Funcionários",
       .ExprEnabled = kRegraAHabilita,
       .ExprClear = kRegraALimpa},
      {.Alias = "pCodigoEstab",
       .Caption = "Filiais",
       .Dicionario = "CodigoEstab",
       .ConsultFields = "CodigoEstab",
       .ConsultMultSelect = true,
       .Hint = "Códigos das Filiais",
       .ExprEnabled = kRegraBHabilita,
       .ExprClear = kRegraBLimpa},
      {.Alias = "pOrgans",
       .Caption = "Organogramas",
       .Dicionario = "ClassifOrgan",
       .ConsultFields = "ClassifOrgan",
       .ConsultMultSelect = true,
       .Hint = "Classificações dos Organogramas",
       .ExprEnabled = kRegraBHabilita,
       .ExprClear = kRegraBLimpa},
      {.Alias = "pCodigoSindicato",
       .Caption = "Sindicatos",
       .Dicionario = "CodigoSind",
       .ConsultMultSelect = true,
       .Hint = "Códigos dos Sindicatos",
       .ExprEnabled = kRegraBHabilita,
       .ExprClear = kRegraBLimpa},
      {.Alias = "pCodigoTipoContr",
       .Caption = "Tipos Contratos",
       .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
       .ConsultMultSelect = true,
       .Hint = "Tipos de Contratos dos Funcionários",
       .ExprEnabled = kRegraBHabilita,
       .ExprClear = kRegraBLimpa},
      // The calculation-memory control of the form, without a window.
      {.Alias = "UtilMemCalc",
       .Caption = "Memória de Cálculo",
       .Dicionario = "DICSIMNAO",
       .Visible = false,
       .Value = "0"},
      {.Alias = "Simulado",
       .Caption = "Simulado",
       .Visible = false,
       .Value = "0",
       .Tipo = pl::TnTipoValor::Inteiro},
  };
};

}  // namespace staffdesk

// The qualified name is needed because this stands outside the namespace.
PL_REGISTER_CLASS(staffdesk::TnMoxDPCalculoProvisaoFeriasEmDias);
