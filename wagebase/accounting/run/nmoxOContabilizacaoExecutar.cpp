// The request and the order of every step of the run.
#include <cmath>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/ControleEstab.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/shared-rules/TributosTerceiro.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

using namespace pl;

namespace {

// Digits of a text read as a number (0 when it has none).
std::int64_t DigitosComoNumero(const std::string& texto) {
  // Punctuation is dropped and the digits are joined: "12.345/6" gives 123456.
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  if (d.empty()) return 0;
  // Eighteen digits fit a 64-bit integer for certain; a longer text keeps its last 18, since
  // std::stoll would throw on a number out of range.
  if (d.size() > 18) d = d.substr(d.size() - 18);
  return std::stoll(d);
}

}  // namespace

// Gathers the separate arguments into a TRequisicao and leaves all checks and steps to the other
// overload.
std::unique_ptr<TContabiliza> TmoxOContabilizacao::Executar(
    const std::string& AEmpresas, const std::string& AEstabs, const std::string& AFuncs, int ACodigoGrupoProc,
    int ACodigoEmpresa, int ACodigoPerCalculo, int ACodigoTipoCalc, TDateTime ADataLcto,
    const std::string& ANumeroDocto, int ATipoCtb, int ATipoArqTexto, const std::string& APastaArq,
    TnFraProgresso* AProgresso, ITreeMessager* AListaMensagem, bool AAgruparRateioCentroCusto,
    bool AAgruparLocalContabil, int ACodigoLayoutContabilizacao, TnOrigemContabilizacao AOrigem,
    bool AVerificarTercOutEmp, bool AEhConsultaContabil) {
  TRequisicao r;
  r.Empresas = AEmpresas;
  r.Estabs = AEstabs;
  r.Funcs = AFuncs;
  r.CodigoGrupoProc = ACodigoGrupoProc;
  r.CodigoEmpresa = ACodigoEmpresa;
  r.CodigoPerCalculo = ACodigoPerCalculo;
  r.CodigoTipoCalc = ACodigoTipoCalc;
  r.DataLcto = ADataLcto;
  r.NumeroDocto = ANumeroDocto;
  r.TipoCtb = ATipoCtb;
  r.TipoArqTexto = ATipoArqTexto;
  r.PastaArq = APastaArq;
  r.Progresso = AProgresso;
  r.ListaMensagem = AListaMensagem;
  r.AgruparRateioCentroCusto = AAgruparRateioCentroCusto;
  r.AgruparLocalContabil = AAgruparLocalContabil;
  r.CodigoLayoutContabilizacao = ACodigoLayoutContabilizacao;
  r.Origem = AOrigem;
  r.VerificarTercOutEmp = AVerificarTercOutEmp;
  r.EhConsultaContabil = AEhConsultaContabil;
  return Executar(r);
}

// Walks the period rows and, for each company and period, posts the employees, then third parties
// if asked, then compensations and managerial totals, and sends the group to its output. A preview
// or an audit returns the collected entries to the caller; the other kinds write their output
// group by group and return null, as does a run that finds nothing. An exception releases what was
// opened and is thrown again.
std::unique_ptr<TContabiliza> TmoxOContabilizacao::Executar(const TRequisicao& r) {
  // Both checks come before any member is touched, so a refused request leaves the object as it
  // was. The range test relies on tcPrevia being the lowest kind and tcAuditoria the highest.
  if (r.TipoCtb < tcPrevia || r.TipoCtb > tcAuditoria)
    throw Exception("Tipo de contabilização inválido: " + std::to_string(r.TipoCtb) + ".");
  if (r.TipoCtb == tcArquivo) ValidarSaidaArquivo(r);

  // Preparation.
  FOrigemContabilazao = r.Origem;
  Progresso = r.Progresso;
  ListaMensagem = r.ListaMensagem;
  // The object is reused between runs: cursors, entries, file state and counters of the previous
  // run go first, or they would mix with this one.
  LiberarCursores();
  TnSingletonCursorCfgEmpresaMox::Limpar();
  FCtb.reset();
  FNomeArq.clear();
  // The copy outlives this block because later steps read the request from the member, as
  // LerCalculosDoPeriodo does with the employee list.
  FReq = r;
  FPrimeiroArquivo = true;
  FArquivoAcumulado.reset();
  FArquivoNomeado = false;
  FCaminhoGravado.clear();
  FLctosContabeisGravados = 0;
  FAGruparRateioCentroCusto = r.AgruparRateioCentroCusto;
  FAgruparLocalContabil = r.AgruparLocalContabil;
  if (Progresso) {
    Progresso->Progresso(0, 7);
    Progresso->Progresso("Cursor principal", "Abrindo Cursores");
  }

  // The group's companies replace the typed ones (the typed text is not
  // joined to them); a group without companies selects nothing ("-1").
  const std::string empresas =
      r.CodigoGrupoProc != 0 ? EmpresasGrupoCalculo(r.CodigoGrupoProc, "", true) : r.Empresas;
  // Every condition is built (and every list text checked) before anything is read.
  condEmpresas_ = FilterInterval("X.CodigoEmpresa", empresas, tiNumeric, 0, false, 0);
  // An empty condition would restrict nothing and take in all companies, hence the refusal.
  if (Trim(condEmpresas_).empty()) throw Exception("Informe ao menos uma empresa para a contabilização.");
  condEstabs_ = FilterInterval("flf.CodigoEstab", r.Estabs, tiNumeric, 0, true, 0);
  condFuncs_ = FilterInterval("f.CodigoFuncContr", r.Funcs, tiNumeric, 0, true, 0);
  condFuncsRescisao_ = FilterInterval("X.CodigoFuncContr", r.Funcs, tiNumeric, 0, true, 0);
  condEmpresasProvisao_ = FilterInterval("CodigoEmpresa", empresas, tiNumeric, 0, false, 0);
  condFuncsProvisao_ = FilterInterval("CodigoFuncContr", r.Funcs, tiNumeric, 0, true, 0);

  std::unique_ptr<TContabiliza> resultado;
  // Tells the handler below whether companies were already marked as in process; a failure before
  // that has no status to close.
  bool statusIniciado = false;
  try {
    AbrirCursorEventosDissidioRescisao();
    AbrirCursorPeriodoCalculo(r.CodigoEmpresa, r.CodigoPerCalculo, r.CodigoLayoutContabilizacao);
    CarregarCursorTransfFuncSaidaContabil(empresas, r.Funcs);

    TnClientDataSet& per = *FCurPeriodoCalculo;
    per.First();
    if (per.Eof()) {
      // Nothing to account: no message, no status.
      LiberarCursores();
      return nullptr;
    }

    CriarParams();
    CarregaTabelasContabeis();
    CarregarCursores(r.CodigoEmpresa, r.CodigoLayoutContabilizacao);

    // Positions are looked up by name once and then used by number for each row.
    // LerCalculosDoPeriodo and VerifCalculoEvento also use ixCodigoTipoCalc, so this must stay
    // ahead of the company loop.
    auto ix = [&](const char* nome) { return per.FieldByName(nome)->Index(); };
    ixCodigoEmpresa = ix("CodigoEmpresa");
    ixCodigoPerCalculo = ix("CodigoPerCalculo");
    ixCodigoTipoCalc = ix("CodigoTipoCalc");
    ixCompet = ix("Compet");
    ixDataInicialFolha = ix("DataInicialFolha");
    ixDataFinalFolha = ix("DataFinalFolha");
    ixINSSSepar = ix("INSSSepar");
    ixCodigoEmpCtb = ix("CodigoEmpCtb");
    ixUtilRateio = ix("UtilRateio");
    ixRateioGerencial = ix("RateioGerencial");
    ixNomeEmpresa = ix("NomeEmpresa");
    ixContabiliza = ix("Contabiliza");
    ixCodigoGrupoTabelaContabil = ix("CodigoGrupoTabelaContabil");
    ixCodigoLayoutContabilizacao = ix("CodigoLayoutContabilizacao");

    competPrimeiraLinha_ = per.Fields(ixCompet)->AsDateTime();
    AbrirCursorTransfFuncSaida();

    FTipoCtb = r.TipoCtb;
    // Taken from the posting date and not from the period, so a March payroll posted in April
    // carries April here, while pCompet keeps March.
    FCompet = FormatDateTime("mm/yyyy", r.DataLcto);
    FTipoArqTexto = r.TipoArqTexto;

    contabilizacao::Abrir(FCurTabelaCtb, "TabelaContabil05");
    AbrirCursorFilialTransfProvisao();
    AbreCursorContaCtb(empresas);
    CarregarPosicoes();

    FCtb = std::make_unique<TContabiliza>();
    CriarParams();
    AtualizarStatusEtapaConfigEmpresasProcessando();
    statusIniciado = true;
    // For these two kinds the entries pile up in FCtb across all groups and are returned at the
    // end; otherwise FCtb is emptied after each group's output.
    const bool ficaComChamador = FTipoCtb == tcPrevia || FTipoCtb == tcAuditoria;
    if (Progresso) Progresso->Progresso(0, per.RecordCount());

    int empresaUltimaBusca = 0;
    TDateTime dataUltimaBusca = 0;
    bool temResultado = false;
    // The time of day is cut off so that a posting on the last day of the fiscal year still counts
    // as inside it.
    const TDateTime diaLcto = std::floor(r.DataLcto);

    // Each path through the body must advance the cursor exactly once: the two skips do it
    // themselves, and an accounted row does it after its group data has been copied.
    while (!per.Eof()) {
      TnNoMsg noEmpresa = 0;
      FGPSOrigem = 0;
      FTipoEventoDesc.clear();
      const int empresa = per.Fields(ixCodigoEmpresa)->AsInteger();

      if (!EhCalcAutoEmpresaContabiliza() ||
          !ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(empresa, tExecutarContabilizacao)) {
        per.Next();
        continue;
      }

      const TDateTime compet = per.Fields(ixCompet)->AsDateTime();
      // For a March competence this is 1 April: the company size is asked for 31 March and the GPS
      // split for 1 April.
      const TDateTime diaSeguinte = IncDay(EndOfTheMonth(compet), 1);
      // Rows of the same company and month reuse the last answers instead of asking again.
      if (empresa != empresaUltimaBusca || diaSeguinte != dataUltimaBusca) {
        FPorteEmp = PegarPorteEmp(empresa, EndOfTheMonth(compet));
        FQuebraGPS = PegarQuebraGPS(empresa, diaSeguinte);
        empresaUltimaBusca = empresa;
        dataUltimaBusca = diaSeguinte;
      }

      // The company's node is the parent of its later messages; without a message sink it stays 0.
      // The transfer list covers all companies of the run, so it is scanned from the start and
      // filtered here.
      if (ListaMensagem) {
        noEmpresa = ListaMensagem->MsgTree(
            ntMsgConfirmacao, std::to_string(empresa) + " - " + per.Fields(ixNomeEmpresa)->AsString());
        TnClientDataSet& tr = *FCurTransfFuncSaida;
        for (tr.First(); !tr.Eof(); tr.Next()) {
          if (tr.Fields(0)->AsInteger() != empresa) continue;
          ListaMensagem->SetarIconAviso(noEmpresa);
          ListaMensagem->MsgTree(
              ntMsgAviso,
              "Funcionário transferido: " + tr.Fields(2)->AsString() +
                  ". Deve-se transferir os valores das provisões entre filiais manualmente na "
                  "Contabilidade",
              noEmpresa);
        }
      }

      // Posting refusals: checked whether or not a message sink was given;
      // only the messages depend on it.
      if (FTipoCtb == tcContabilizar) {
        // Holds the first reason found, in the order module, fiscal year, user limit; an empty
        // text lets the company through.
        std::string recusa;
        if (!ControleEstab()->AsBoolean(empresa, 1, "UsaContabilidade")) {
          recusa =
              "O módulo da Contabilidade não está disponível ou esta empresa não utiliza contabilização.";
        } else if (diaLcto < ControleEstab()->AsDateTime(empresa, 1, "DataInicialExerc") ||
                   diaLcto > ControleEstab()->AsDateTime(empresa, 1, "DataFinalExerc")) {
          recusa = "O período selecionado está fora do exercício social da empresa.";
        } else {
          recusa = ControleUsuario()->VerificarLimiteUsuarioCtb(empresa, 1, r.DataLcto, r.DataLcto, false);
        }
        // A refusal stops this row alone: the error is flagged, the reason goes to the step status
        // even without a message sink, and the run continues with the next row.
        if (!recusa.empty()) {
          FTemErro = true;
          if (ListaMensagem) {
            ListaMensagem->SetarIconErro(noEmpresa);
            ListaMensagem->MsgTree(ntMsgErro, recusa, noEmpresa);
          }
          AtualizarStatusEtapaConfig(empresa, recusa);
          per.Next();
          continue;
        }
      }

      // Company and period.
      const int periodo = per.Fields(ixCodigoPerCalculo)->AsInteger();
      // The company goes into two parameters because the statements name it in both ways; setting
      // one alone would leave some of them on the previous company.
      Param("pCodigoEmpresa").SetAsInteger(empresa);
      Param("pCodigoPerCalculo").SetAsInteger(periodo);
      Param("pCompet").SetAsDate(compet);
      Param("CodigoEmpresa").SetAsInteger(empresa);
      contabilizacao::AbrirOuAtualizar(FCurEstab, "Estab08", *FParams);
      // Zeroed first so that a company without an establishment row does not keep the previous
      // company's number.
      FInscrFederal = 0;
      if (!FCurEstab->IsEmpty()) FInscrFederal = DigitosComoNumero(FCurEstab->Fields(0)->AsString());
      const TField* empCtb = per.Fields(ixCodigoEmpCtb);
      // Company 7 whose accounting company is 2 gives FCodigoEmpresa 2 and
      // FCodigoEmpresaContabiliza 7; without an accounting company both are 7.
      FCodigoEmpresa = empCtb->IsNull() ? empresa : empCtb->AsInteger();
      FCodigoGrupoTabelaContabil = per.Fields(ixCodigoGrupoTabelaContabil)->AsInteger();
      FCodigoLayoutContabilizacao = per.Fields(ixCodigoLayoutContabilizacao)->AsVariant();
      FCodigoEmpresaContabiliza = empresa;
      FNomeEmpresaContabiliza = per.Fields(ixNomeEmpresa)->AsString();
      FUtilRateio = per.Fields(ixUtilRateio)->AsInteger() == 1;
      FRateioGerencial = per.Fields(ixRateioGerencial)->AsInteger() == 1;
      // Needs the group code assigned above, as it picks the tables of that group.
      BuscarCodigoTabCtbEvento();
      FContabilizaProvisao = Trim(per.Fields(ixContabiliza)->AsString()) == "1";
      AbrirCursorFuncPerCalculo();
      // Reads by the company and period parameters set above and has to precede the employee loop,
      // which narrows these datasets instead of querying them.
      LerCalculosDoPeriodo();
      AbrirCursorPlanoSaude();
      AbrirCursorReciboFerias();
      FCodigoOutEmpLcto = 0;

      // Employees.
      TnClientDataSet& func = *FCurFuncPerCalculo;
      // An employee takes one of three ways: by the rows of the tax calculation, failing those by
      // the apportionment rows, and failing both by the events alone.
      for (func.First(); !func.Eof(); func.Next()) {
        if (Progresso)
          Progresso->Progresso("Emp: " + std::to_string(empresa) + " Per.Cálculo: " +
                               std::to_string(periodo) + " Func: " + Trim(func.Fields(0)->AsString()));
        // Set before the cursor calls below, since the employee's range is taken from this
        // parameter.
        Param("pCodigoFuncContr").SetAsInteger(func.Fields(0)->AsInteger());
        FCodigoLocalCtb = func.Fields(2)->AsInteger();
        FCodigoEstabCtb = func.Fields(5)->AsInteger();
        FCodigoFuncContr = func.Fields(0)->AsInteger();
        FDescrLocalCtb = func.Fields(8)->AsString();
        FClassifOrgan = func.Fields(7)->AsString();
        FNome = func.Fields(1)->AsString();
        FTipo = 1;
        FOrigemLctContabil = 1;

        AbrirCursorImpostoCalculo();
        TnClientDataSet& imp = *FCurImpostoCalculo;
        if (!imp.IsEmpty()) {
          for (imp.First(); !imp.Eof(); imp.Next()) {
            const bool semCentro = imp.Fields(0)->IsNull();
            const bool semOutEmp = imp.Fields(2)->IsNull();
            const double centro = std::round(imp.Fields(0)->AsFloat());
            const int outEmp = semOutEmp ? 0 : imp.Fields(2)->AsInteger();
            Param("pCodigoCentroCusto").SetAsFloat(centro);
            Param("pCodigoOutEmp").SetAsInteger(outEmp);
            // The same absence is passed in two forms, 0 in pCodigoOutEmp and null in
            // CodigoOutEmp, so both have to be updated together.
            if (semOutEmp)
              Param("CodigoOutEmp").Clear();
            else
              Param("CodigoOutEmp").SetAsInteger(outEmp);
            FCodigoOutEmp = outEmp;
            FCodigoCentroCusto = centro;
            FClassifCentroCusto = imp.Fields(1)->AsString();
            // A row lacking one of the two still counts as apportioned: a missing cost centre goes
            // in as 0, and the apportioned query then finds its rows through the IS NULL arm.
            if (semCentro && semOutEmp)
              VerifCalculoEvento();
            else
              VerifCalculoRateio();
            // Follows each tax row whichever way its values were posted, and uses the cost centre
            // and other company just set.
            VerifImpostoCalc();
          }
        } else {
          AbrirCursorEncontraCalculoRateio();
          TnClientDataSet& rat = *FCurEncontraCalculoRateio;
          // Here the employee has no tax rows, so the combinations come from the apportionment
          // itself and VerifImpostoCalc is not called.
          if (!rat.IsEmpty()) {
            for (rat.First(); !rat.Eof(); rat.Next()) {
              const double centro = std::round(rat.Fields(0)->AsFloat());
              const bool semOutEmp = rat.Fields(1)->IsNull();
              const int outEmp = semOutEmp ? 0 : rat.Fields(1)->AsInteger();
              Param("pCodigoCentroCusto").SetAsFloat(centro);
              FCodigoCentroCusto = centro;
              Param("pCodigoOutEmp").SetAsInteger(outEmp);
              if (semOutEmp)
                Param("CodigoOutEmp").Clear();
              else
                Param("CodigoOutEmp").SetAsInteger(outEmp);
              FCodigoOutEmp = outEmp;
              FClassifCentroCusto = rat.Fields(2)->AsString();
              VerifCalculoRateio();
            }
          } else {
            // Neither cost centre nor other company: none of the previous
            // employee's is left in the state the posting reads.
            Param("pCodigoCentroCusto").SetAsFloat(0);
            Param("pCodigoOutEmp").SetAsInteger(0);
            Param("CodigoOutEmp").Clear();
            FCodigoCentroCusto = 0;
            FCodigoOutEmp = 0;
            FClassifCentroCusto.clear();
            VerifCalculoEvento();
          }
        }
      }

      // Cleared so that the entries made after the loop are not attributed to the last employee.
      FCodigoFuncContr = 0;
      if (r.VerificarTercOutEmp) VerifTercOutEmp(r.Estabs, r.EhConsultaContabil);
      ContabilizarCompensacao(empresas, r.Estabs);
      // Comes after the postings of employees, third parties and compensations so that their
      // entries are there to be totalled.
      TotalizarContaGerencial();

      // Filled before the cursor moves, because after per.Next() the fields belong to the next
      // row.
      TGrupo grupo;
      grupo.CodigoEmpresa = empresa;
      grupo.NomeEmpresa = per.Fields(ixNomeEmpresa)->AsString();
      grupo.CodigoPerCalculo = periodo;
      grupo.DataInicialFolha = per.Fields(ixDataInicialFolha)->AsDateTime();
      grupo.DataFinalFolha = per.Fields(ixDataFinalFolha)->AsDateTime();
      grupo.Compet = compet;
      grupo.NoEmpresa = noEmpresa;
      per.Next();
      // Works when rows of one company and period are adjacent: (7,31), (7,31), (7,32) makes two
      // groups, and the first is finished after its second row.
      if (!per.Eof() && per.Fields(ixCodigoEmpresa)->AsInteger() == empresa &&
          per.Fields(ixCodigoPerCalculo)->AsInteger() == periodo)
        continue;  // the next row's entries join the same group

      FinalizarGrupo();
      // A group without entries produces no output.
      if (FCtb->Count() == 0) continue;
      if (ficaComChamador)
        temResultado = true;
      else
        GerarSaidaGrupo(grupo);
      // Without this the next group's output would repeat the entries already delivered; previews
      // and audits keep theirs for the caller.
      if (!ficaComChamador) FCtb->Clear();
    }

    if (Progresso) {
      Progresso->SetTexto("Concluindo");
      Progresso->IncProgressoTotal(0);
    }
    // The accumulated file is concluded after the last group, so a run that fails midway does not
    // get this far.
    if (FTipoCtb == tcArquivo) {
      ConcluirArquivoAcumulado();
      MensagemFinalArquivo();
    }
    AtualizarStatusEtapaConfigEmpresasSemRestricoes();
    // Entries are handed over when some group produced them; otherwise the caller gets null. The
    // move leaves FCtb empty, so the reset below does not touch what is returned.
    if (ficaComChamador && temResultado) resultado = std::move(FCtb);
  } catch (...) {
    FArquivoAcumulado.reset();  // the earlier file stays as it was
    // Also done on failure, so that companies marked at the start are not left as in process.
    if (statusIniciado) AtualizarStatusEtapaConfigEmpresasSemRestricoes();
    FCtb.reset();
    LiberarCursores();
    throw;
  }
  FCtb.reset();
  LiberarCursores();
  return resultado;
}
