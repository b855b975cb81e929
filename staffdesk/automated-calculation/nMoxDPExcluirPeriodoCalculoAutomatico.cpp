#include "staffdesk/automated-calculation/nMoxDPExcluirPeriodoCalculoAutomatico.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PrepararDM.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocial/EventosDeResultadosRetirados.h"
#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"
#include "wagecore/results/nmoxOFontesRemovidas.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"
#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"

namespace staffdesk {

std::string TnMoxConstSqlAutoExclusaoPeriodoCalculo::GetSelectEmpresaPeriodo() {
  return "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, PC.CODIGOPERCALCULO, PC.COMPET, TC.DESCRTIPOCALC,"
         " COALESCE(PC.FECHADO, '0') AS FECHADO,"
         " (SELECT COUNT(*) FROM PERIODOCALCULO P2 WHERE P2.CODIGOEMPRESA = E.CODIGOEMPRESA AND P2.COMPET > "
         "PC.COMPET)"
         " AS PERIODOSUPERIOR"
         " FROM EMPRESA E"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = E.CODIGOEMPRESA AND PC.CODIGOTIPOCALC = %2:s"
         " AND PC.COMPET = %1:s"
         " JOIN TIPOCALCULO TC ON TC.CODIGOTIPOCALC = PC.CODIGOTIPOCALC"
         " WHERE %0:s"
         " ORDER BY E.CODIGOEMPRESA";
}

const pl::ParamItemDef TnMoxDPExcluirPeriodoCalculoAutomatico::Form[] = {
    {.Alias = "pCodigoTipoCalc", .Caption = "Tipo Cálculo", .Dicionario = "CODIGOTIPOCALC"},
    {.Alias = "pCompetencia",
     .Caption = "Competência",
     .Dicionario = "DICDATAMESANO",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pEmpresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pIntegracaoContabil",
     .Caption = "IntegracaoContabil",
     .Dicionario = "DicSimNao",
     .Hint = "Integracao Contabil",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Código da Empresa"},
};

void TnMoxDPExcluirPeriodoCalculoAutomatico::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Excluir Período Cálculo Automático");
  a.MenuIndex = 300;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPExcluirPeriodoCalculoAutomatico::FormParams() const { return Form; }

void TnMoxDPExcluirPeriodoCalculoAutomatico::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

void TnMoxDPExcluirPeriodoCalculoAutomatico::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

namespace {

int Inteiro(const std::string& s) { return pl::StrToIntDef(pl::Trim(s), 0); }

// The highest period code of the company, of any type (0 when none).
int MaiorPeriodo(int empresa) {
  auto ds = pl::ExecutarSQL("SELECT MAX(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E",
                            pl::Variant(empresa));
  return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

// The competence as the first day of its month; 0 when unreadable.
pl::TDateTime LerCompetencia(const std::string& texto) {
  const std::string c = pl::Trim(texto);
  pl::TDateTime d = 0;
  if (pl::TryStrToDateTime(c, d) || pl::TryStrToDateTime("01/" + c, d)) return pl::StartOfTheMonth(d);
  return 0;
}

}  // namespace

void TnMoxDPExcluirPeriodoCalculoAutomatico::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (Inteiro(Param("pCodigoTipoCalc")) <= 0)
    throw pl::EnParam("pCodigoTipoCalc", "Tipo de cálculo inválido: \"" + Param("pCodigoTipoCalc") + "\"");
  if (LerCompetencia(Param("pCompetencia")) == 0)
    throw pl::EnParam("pCompetencia", "Competência inválida: \"" + Param("pCompetencia") + "\"");
}

void TnMoxDPExcluirPeriodoCalculoAutomatico::Executar() {
  pl::TnDMDovodOroza::Executar();
  const bool web = pl::EhWebOrWebExe();
  const int empresaAtiva = web ? 0 : Inteiro(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  int periodoAtivo = web ? 0 : Inteiro(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  pl::TnFraProgresso& progresso = GetProgresso();
  progresso.ConfigurarProgressoTotal(2, "Processando Exclusão de Períodos de Cálculos.");
  pl::TnAviso confirmacao(GetMsgTreeLista()), aviso(GetMsgTreeLista()), informacao(GetMsgTreeLista());
  struct TListar {
    pl::ITreeMessager* arvore;
    pl::TnAviso &c, &a, &i;
    ~TListar() {
      if (!arvore) return;
      try {
        c.Listar(*arvore);
        a.Listar(*arvore);
        i.Listar(*arvore);
      } catch (...) {
      }
    }
  } listar{GetMsgTreeLista(), confirmacao, aviso, informacao};

  // The competence: a month/year or a date, read as the first day of its
  // month; the calculation type as a number.
  const pl::TDateTime compet = LerCompetencia(Param("pCompetencia"));
  const int tipo = Inteiro(Param("pCodigoTipoCalc"));
  const bool contabil = pl::Trim(Param("pIntegracaoContabil")) == "1";
  const std::string mesAno = pl::FormatDateTime("mm/yyyy", compet);

  progresso.SetTextoParcial("Exclusão de Período de Cálculo.");
  std::string condicao = pl::FilterInterval(
      "E.CODIGOEMPRESA",
      pl::EmpresasGrupoCalculo(Inteiro(Param("pCodigoGrupoProc")), pl::Trim(Param("pEmpresas")), true),
      pl::tiNumeric, 0, false);
  if (condicao.empty()) condicao = "1=1";
  auto periodos =
      pl::ExecutarSQL(pl::Format(TnMoxConstSqlAutoExclusaoPeriodoCalculo::GetSelectEmpresaPeriodo(),
                                 {condicao, pl::ValorParaSQL(pl::Variant::FromDate(compet)),
                                  pl::ValorParaSQL(pl::Variant(pl::IntToStr(tipo)))}));
  progresso.IncProgressoTotal();
  bool temEmpresaAtiva = false;
  for (periodos->First(); !periodos->Eof(); periodos->Next())
    if (periodos->FieldByName("CODIGOEMPRESA")->AsInteger() == empresaAtiva) temEmpresaAtiva = true;
  if (periodos->IsEmpty()) {
    informacao.AddMensagemFinal(
        pl::ntMsgInformacao,
        "Não foram localizados períodos de cálculo a serem excluídos com a competência "
        "informada!");
    return;
  }
  if (!pl::EhCloud()) {
    for (const char* pergunta :
         {"Você excluirá todas as informações do cálculo do período informado.\r\nEsse processo é "
          "irreversível. "
          "Deseja continuar?",
          "Pode existir Funcionários com Rescisão na Competência ou em Competência Superior,\r\na exclusão "
          "deste "
          "Período de Cálculo poderá gerar diferença de Valores.\r\nDeseja continuar?"})
      if (pl::nMessageDlg(pergunta, pl::mtWarning, {"Sim", "Não"}, 1, 1) != 0) return;  // silent abort
  }

  // Not under a running calculation of these companies, nor one under it.
  std::vector<int> empresas;
  for (periodos->First(); !periodos->Eof(); periodos->Next())
    empresas.push_back(periodos->FieldByName("CODIGOEMPRESA")->AsInteger());
  TnMarcaCalculoTrabalho marca(empresas, TnTrabalhoMarca::ExclusaoPeriodoCalculo);
  pl::TnDMConexao* con = pl::nDMConexao();
  // The sources the deleted periods recorded, for the notices of what was
  // made of them.
  std::vector<TnFonteAlterada> removidas;
  con->StartTransaction(1);
  try {
    {
      pl::TnModoSaver calcAuto(pl::TnModo::EhCalcAutoFolha, true);
      progresso.ConfigurarProgressoParcial(periodos->RecordCount());
      for (periodos->First(); !periodos->Eof(); periodos->Next()) {
        const int empresa = periodos->FieldByName("CODIGOEMPRESA")->AsInteger();
        const int periodo = periodos->FieldByName("CODIGOPERCALCULO")->AsInteger();
        progresso.SetTextoParcial("Excluindo Período cálculo. Empresa: " + pl::IntToStr(empresa) + " - " +
                                  pl::LeftStr(periodos->FieldByName("NOMEEMPRESA")->AsString(), 40));
        if (periodos->FieldByName("PERIODOSUPERIOR")->AsInteger() > 0) {
          // Refused: the run does not end as done.
          aviso.AddTituloMensagem("Não Teve Exclusão de Período de Cálculo - " + mesAno +
                                      ", pois há competência superior criada.",
                                  pl::ntMsgErro);
          aviso.AddErro("", empresa);
          progresso.IncProgressoParcial();
          continue;
        }
        bool excluido = false;
        // Who the period's eSocial events declare, and when it paid them,
        // read before its rows go.
        const std::vector<std::string> cpfs = CpfsDoPeriodo(empresa, periodo);
        auto dados = pl::ExecutarSQL(
            "SELECT COMPET, DATAPGTO, CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "
            "CODIGOPERCALCULO = :P",
            pl::VarArrayOf({empresa, periodo}));
        const pl::TDateTime competPeriodo = dados->IsEmpty() ? 0 : dados->Fields(0)->AsDateTime();
        const pl::TDateTime pagamento =
            dados->IsEmpty() || dados->Fields(1)->IsNull() ? 0 : dados->Fields(1)->AsDateTime();
        const int indApuracao = !dados->IsEmpty() && dados->Fields(2)->AsInteger() == 21 ? 2 : 1;
        // The sources whose results go with it (the registration module
        // removes them as the calculation does).
        const std::vector<TnFonteAlterada> fontes = FontesDoPeriodo(empresa, periodo);
        try {
          // The registration module removes the period with everything
          // hanging on it.
          pl::TnComponent* dm = pl::PrepararDM("TnMoxDMPeriodoCalculo", "ExclusaoPeriodoCalcAuto",
                                               "t_t.CODIGOEMPRESA = " + pl::IntToStr(empresa) +
                                                   " AND t_t.CODIGOPERCALCULO = " + pl::IntToStr(periodo));
          struct TLiberar {
            pl::TnComponent*& dm;
            ~TLiberar() { pl::DestruirDMDefinitivo(dm); }
          } liberar{dm};
          auto* modulo = dynamic_cast<TnDMExclusaoDissidio*>(dm);
          if (!modulo || !modulo->cdsPrincipal())
            throw pl::Exception("TnMoxDMPeriodoCalculo: módulo inválido");
          pl::TnClientDataSet& ds = *modulo->cdsPrincipal();
          ds.SetIndexFieldNames("CodigoEmpresa;CodigoPerCalculo");
          if (ds.FindKey({pl::Variant(empresa), pl::Variant(periodo)})) {
            if (!pl::EhCloud())
              progresso.SetTexto("Período Cálculo: " + pl::IntToStr(periodo) + " - " +
                                 periodos->FieldByName("DESCRTIPOCALC")->AsString() + " Excluido..");
            ds.Delete();
            excluido = true;
          }
          modulo->ApplyUpdates(0);
        } catch (const std::exception& e) {
          throw pl::Exception(std::string("Error Message: ") + e.what());
        }
        if (!excluido) {
          // A period the registration no longer finds stays as it is: the
          // user is told so, never that it was deleted.
          aviso.AddTituloMensagem("Não Teve Exclusão de Período de Cálculo - " + mesAno, pl::ntMsgErro);
          aviso.AddErro("", empresa);
          progresso.IncProgressoParcial();
          continue;
        }
        removidas.insert(removidas.end(), fontes.begin(), fontes.end());
        confirmacao.AddTituloMensagem("Exclusão de Período de Cálculo - " + mesAno, pl::ntMsgConfirmacao);
        confirmacao.AddConfirmacao("", empresa);
        // What eSocial would be told of the payroll deleted.
        if (competPeriodo > 0)
          for (const std::string& linha :
               AcertarEventosDeResultadosRetirados(empresa, cpfs, competPeriodo, indApuracao, {pagamento}))
            aviso.AddAviso(linha, empresa);
        if (pl::Trim(periodos->FieldByName("FECHADO")->AsString()) == "1") {
          informacao.AddTituloMensagem(
              "Os Eventos do e-Social já foram agendados e ou processados, será gerado automaticamente os "
              "eventos de "
              "Exclusão e o evento de Reabertura S-1298, sendo necessário proceder com o fechamento do "
              "período "
              "novamente.",
              pl::ntMsgInformacao);
          informacao.AddInformacao("", empresa);
        }
        if (contabil)
          confirmacao.AddAviso(
              "Contabilização - Limpeza dos Lançamentos Contábeis deve ser efetuada diretamente no Módulo "
              "Contábil "
              "(Caminho: Utilitários/Lançamentos/Limpar Lançamentos Contábeis)",
              empresa);
        progresso.IncProgressoParcial();
      }
    }
    // What was made of the removed results: the payrolls to calculate again,
    // the bank files, debits and eSocial events (those of a payroll's were
    // seen to above).
    NomearFontesRemovidas(removidas, aviso, [](const std::string& nomeador, const TnFonteAlterada& f) {
      return nomeador == kNomeadorEventoseSocial && f.Tipo == TnTipoFonte::Periodo;
    });
    con->Commit(1);
  } catch (...) {
    try {
      con->RollBack(1);
    } catch (...) {
    }
    throw;
  }
  marca.Liberar();
  progresso.IncProgressoTotal();

  // The active period of the host.
  if (!pl::EhHttp() && !pl::EhHttpExe() && empresaAtiva != 0) {
    if (temEmpresaAtiva) {
      periodoAtivo = MaiorPeriodo(empresaAtiva);
    } else if (periodoAtivo == 0) {
      auto ds = pl::ExecutarSQL(
          "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND COMPET = :C AND "
          "CODIGOTIPOCALC = :T",
          pl::VarArrayOf({empresaAtiva, pl::Variant::FromDate(compet), tipo}));
      periodoAtivo = ds->IsEmpty() ? 0 : ds->Fields(0)->AsInteger();
    }
    pl::AtualizarDM("TnMoxDMPeriodoCalculo", "", 0);
    TnMoxDMSelecaoFiltro selecao;
    selecao.SetCodigoPerCalculo(periodoAtivo);
    pl::SetarValorExternalVar("CodigoPerCalculo",
                              periodoAtivo != 0 ? pl::IntToStr(periodoAtivo) : std::string());
    TnMoxDMPeriodoCalculo::SelecionarPerCalculo(empresaAtiva, periodoAtivo);
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExcluirPeriodoCalculoAutomatico);
