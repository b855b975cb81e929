/*
 * Runs the checks that come before an automatic payroll calculation and shows their findings as
 * titled groups in the message tree. The first class checks the companies of a run: it loads one
 * cursor for each SQL check, walks the rows, and writes errors both to the tree and to each
 * company's pre-check status. The second class checks one stored configuration, comparing the
 * steps switched on with the settings rows that exist for them. Both gather findings in TnAviso
 * groups addressed by index, so the order of the groups and of the arrays beside them must stay in
 * step. Both also list what they have gathered when an exception ends the run, and then pass it
 * on.
 */
#include "staffdesk/automated-calculation/nMoxDPVerificacaoInicialAutomacao.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {

// Shown in the group of the check whose query failed; both classes use it.
constexpr const char* kErroCursor = "Erro no carregamento do cursor!";

// A query in its own read-only transaction; null when it failed.
std::unique_ptr<pl::TnClientDataSet> Carregar(const std::string& sql) {
  // The connection may be null, in which case the query runs without the explicit transaction
  // calls.
  pl::TnDMConexao* con = pl::nDMConexao();
  try {
    if (con) con->StartTransactionRO(1);
    auto ds = pl::ExecutarSQL(sql);
    if (con) con->CommitRO(1);
    return ds;
  } catch (const std::exception&) {
    // The read-only transaction is closed on the failure path too, otherwise it would stay open
    // after a failed query. A second error from the commit is swallowed, so the caller still gets
    // its null result.
    try {
      if (con) con->CommitRO(1);
    } catch (...) {
    }
    // Callers must test for null: a failed load is different from a cursor with no rows, which
    // means that the check found nothing.
    return nullptr;
  }
}

// Reads NULL as 0, so a missing number and a real zero look the same to the checks.
int Inteiro(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

}  // namespace

// Executar reads these items by alias through Param and Item, so renaming an alias here needs the
// same change there. The hidden items cannot be filled in on the form and need their values from
// elsewhere.
const pl::ParamItemDef TnMoxDPVerificacaoInicialAutomacao::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
    {.Alias = "CodigoEstab", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc"},
    {.Alias = "Funcs", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true},
    {.Alias = "DataInicial", .Caption = "Período Inicial", .Dicionario = "DICDATA"},
    {.Alias = "TipoGPS1",
     .Caption = "Tipo GPS",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo"},
    {.Alias = "PerfilCalculo", .Caption = "Perfil do Cálculo", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoConfig", .Caption = "Código Configuração", .Dicionario = "CODIGOCONFIG", .Visible = false},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Visible = false},
    {.Alias = "pPastaArq", .Caption = "", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pPassosExecucao", .Caption = "", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPVerificacaoInicialAutomacao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Verificação Cálculo Automático");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPVerificacaoInicialAutomacao::FormParams() const { return Form; }

void TnMoxDPVerificacaoInicialAutomacao::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

void TnMoxDPVerificacaoInicialAutomacao::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// The inner join leaves out a company without a CFGEMPRESAMOX row, so such a company passes this
// check. As in the other queries, the filter placeholder follows a complete condition and must
// therefore bring its own AND or be blank.
std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectImportacaoESocial() {
  return "SELECT E.CODIGOEMPRESA, COALESCE(CFG.IMPESOCIAL, '0') AS IMPESOCIAL FROM EMPRESA E "
         "JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA WHERE 1 = 1 %0:s ORDER BY E.CODIGOEMPRESA";
}

// Builds the count of active contracts per company for one category condition. Counting in a
// subquery keeps companies without a matching contract in the result with 0, which the partner
// check relies on. A contract ending on the reference date still counts, while one that ended the
// day before does not. The %0 (company filter) and %1 (date) marks stay in the text for pl::Format
// to fill.
static std::string ContagemContratos(const char* alias, const char* condicaoCategoria) {
  return std::string("SELECT E.CODIGOEMPRESA, (SELECT COUNT(*) FROM FUNCCONTRATO FCC JOIN TIPOCONTRATO TC ON "
                     "TC.CODIGOTIPOCONTR = FCC.CODIGOTIPOCONTR WHERE FCC.CODIGOEMPRESA = E.CODIGOEMPRESA AND ") +
         condicaoCategoria + " AND (FCC.DATADEM IS NULL OR FCC.DATADEM >= %1:s)) AS " + alias +
         " FROM EMPRESA E WHERE 1 = 1 %0:s GROUP BY E.CODIGOEMPRESA ORDER BY 1";
}

std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectNumeroSocios() {
  return ContagemContratos("NUMSOCIOS", "TC.CATEGESOCIAL IN (721, 722, 723)");
}

// The exact complement of the partner count. The IS NULL test is needed because in SQL a NULL
// category compared with NOT IN gives unknown, and such a contract would then fall into neither
// count.
std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectNumeroNaoSocios() {
  return ContagemContratos("NUMNAOSOCIOS", "(TC.CATEGESOCIAL IS NULL OR TC.CATEGESOCIAL NOT IN (721, 722, 723))");
}

// Picks the newest option dated on or before the reference date. With options in January and July,
// a March date picks January; a date before January leaves DATAOPCAO null, and the left join still
// returns the company so that it can be reported. Here %0 is the date and %1 the filter, the
// reverse of the other queries that take both.
std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectPorteEmpresa() {
  return "SELECT E.CODIGOEMPRESA, C.DATAOPCAO FROM EMPRESA E LEFT JOIN CFGEMPRESAMOXOPCAO C ON "
         "C.CODIGOEMPRESA = E.CODIGOEMPRESA AND C.DATAOPCAO = (SELECT MAX(C2.DATAOPCAO) FROM CFGEMPRESAMOXOPCAO C2 "
         "WHERE C2.CODIGOEMPRESA = E.CODIGOEMPRESA AND C2.DATAOPCAO <= %0:s) WHERE 1 = 1 %1:s "
         "ORDER BY E.CODIGOEMPRESA";
}

// Finds contracts whose latest schedule has no detail row: the left join to ESCALADETALHE followed
// by IS NULL keeps only schedules without a match. The latest schedule is the one with the highest
// DATAINICIAL, with no upper date limit, so one that starts in the future is the one examined. The
// partner condition is appended to the ON clause of an inner join, where it filters just as a
// WHERE condition would.
static std::string EscalasSemDetalhe(bool socios) {
  return std::string(
             "SELECT DISTINCT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FE.CODIGOESCALA FROM FUNCCONTRATO FC "
             "JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
             "AND FE.DATAINICIAL = (SELECT MAX(F2.DATAINICIAL) FROM FUNCESCALA F2 WHERE F2.CODIGOEMPRESA = "
             "FC.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
             "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR") +
         (socios ? " AND TC.CATEGESOCIAL IN (721, 722, 723)" : "") +
         " LEFT JOIN ESCALADETALHE ED ON ED.CODIGOESCALA = FE.CODIGOESCALA WHERE ED.CODIGOESCALA IS NULL %0:s "
         "ORDER BY 1, 2, 3";
}

std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectEscalaSocios() { return EscalasSemDetalhe(true); }
std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectEscalaGeral() { return EscalasSemDetalhe(false); }

// A branch without a matching GPS row survives the left join with DATAINICIAL null, and that null
// is what the check reports. The OR branch is needed because a plain date comparison would drop
// exactly those rows.
std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectGps() {
  return "SELECT CFG.CODIGOEMPRESA, CFG.CODIGOESTAB, CFG.CODIGOTABGPS, G.DATAINICIAL FROM CFGESTABMOX CFG "
         "LEFT JOIN GPS G ON G.CODIGOTABGPS = CFG.CODIGOTABGPS AND G.CODIGOEMPRESA = CFG.CODIGOEMPRESA "
         "WHERE 1 = 1 %0:s AND (G.DATAINICIAL <= %1:s OR G.DATAINICIAL IS NULL)";
}

// COUNT over the joined column ignores NULL, so a company without branches gives 0; COUNT(*) would
// give 1 for the unmatched row and hide the case.
std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectEstab() {
  return "SELECT E.CODIGOEMPRESA, CAST(COUNT(ES.CODIGOESTAB) AS INTEGER) AS QTDEESTAB FROM EMPRESA E "
         "LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = E.CODIGOEMPRESA WHERE 1 = 1 %0:s GROUP BY E.CODIGOEMPRESA "
         "ORDER BY E.CODIGOEMPRESA";
}

// The conditions on HE stand in the WHERE clause, so companies without such an event drop out
// despite the left join. Grouping by DATAEVENTO can return one company several times, once per
// event date.
std::string TnMoxDPVerificacaoInicialAutomacao::GetSelectEmpresaInativas() {
  return "SELECT E.CODIGOEMPRESA, HE.CODIGOESTAB, HE.DATAEVENTO FROM EMPRESA E "
         "LEFT JOIN HISTORICOEMPRESA HE ON HE.CODIGOEMPRESA = E.CODIGOEMPRESA WHERE 1 = 1 %0:s "
         "AND HE.CODIGOESTAB = 1 AND HE.TIPOEVENTO IN (3, 4, 5, 10) AND HE.DATAEVENTO <= %1:s "
         "GROUP BY E.CODIGOEMPRESA, HE.CODIGOESTAB, HE.DATAEVENTO ORDER BY 1, 2";
}

// Works in a fixed order: load all cursors, mark every company as processing, run the checks, and
// finally mark the companies without restrictions as concluded. A check that finds something
// overwrites the processing status with an error.
void TnMoxDPVerificacaoInicialAutomacao::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::ITreeMessager* arvore = GetMsgTreeLista();
  struct TGrupo {
    const char* titulo;
    pl::TnAviso aviso;
  };
  const char* titulos[] = {
      "Validação: Importação eSocial",
      "Validação: Grupo de Processamento Sem Empresa",
      "Validação: Número de Sócios Inexistentes",
      "Validação: Empresa possui empregados - Perfil de cálculo incompatível",
      "Validação: Porte da empresa",
      "Validação: Escala de Sócios Detalhamento de horários não informado",
      "Validação: Escala de Funcionários/Sócios Detalhamento de horários não informado",
      "Validação: GPS",
      "Validação: Empresas Inativas",
      "Validação: Verifique o Caminho de Gravação",
  };
  // Indexes into grupos, which is filled from titulos in the same order. A new check needs its
  // title and its constant at the same position, or findings appear under the wrong heading.
  enum { gImportacao, gGrupo, gSocios, gNaoSocios, gPorte, gEscalaSocios, gEscalaGeral, gGPS, gInativa, gDiretorio };
  std::vector<std::unique_ptr<pl::TnAviso>> grupos;
  for (const char* t : titulos) {
    grupos.push_back(std::make_unique<pl::TnAviso>(arvore));
    grupos.back()->AddTituloMensagem(t, pl::ntMsgErro);
  }
  auto listar = [&] {
    // Only the groups with findings.
    for (auto& g : grupos)
      if (arvore && !g->IsEmpty()) g->Listar(*arvore);
  };

  pl::TnMoxCalcAutoEtapaEmp& controle = pl::ControleCalcAutoEtapaEmp();
  const pl::TnMoxCalcAutoUteis& uteis = pl::ControleCalcAutoUteis();
  // Reports one company's finding twice: in the tree and as the error status of its pre-check
  // step. With comEmpresa false the tree entry gets company 0, for texts that already name the
  // company, while the status still goes to the real one. An empty textoStatus means that the
  // status repeats the tree text.
  auto falha = [&](int grupo, const std::string& texto, int empresa, bool comEmpresa = true,
                   const std::string& textoStatus = {}) {
    grupos[grupo]->AddErro(texto, comEmpresa ? empresa : 0);
    controle.AtualizarStatusEtapaConfig(empresa, pl::tPreCheck, pl::tsecaErro,
                                        textoStatus.empty() ? texto : textoStatus);
  };
  // For findings that belong to the run and not to one company, such as the output folder: one
  // tree entry, but the error status goes to all companies.
  auto falhaTodas = [&](int grupo, const std::string& texto) {
    grupos[grupo]->AddErro(texto);
    controle.AtualizarStatusEtapaConfigTodasEmp(pl::tPreCheck, pl::tsecaErro, texto);
  };

  try {
    const int grupoProc = pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0);
    const std::string empresas = pl::EmpresasGrupoCalculo(grupoProc, Param("CodigoEmpresa"), false);
    // An empty initial date becomes 0, and DateOf cuts off any time of day so that the checks
    // compare whole days.
    const pl::TDateTime dataInicial =
        Item("DataInicial").IsNull() ? 0 : pl::DateOf(Item("DataInicial").GetAsDate());
    const std::string data = pl::DataParaSQL(dataInicial);
    // A blank or non-numeric profile becomes 0, and the cast keeps only the low byte, giving a
    // value from 0 to 255.
    const int perfil = static_cast<std::uint8_t>(pl::StrToIntDef(pl::Trim(Param("PerfilCalculo")), 0));
    const std::string tiposGPS = Param("TipoGPS1");
    // The column must carry the table alias of the query it goes into: E, FC or CFG.
    auto filtro = [&](const char* coluna) { return pl::FilterInterval(coluna, empresas); };

    struct TCursor {
      std::unique_ptr<pl::TnClientDataSet> ds;
    };
    // A failed load leaves a message in the check's own group and a null cursor, which cada skips,
    // so one broken query does not stop the other checks.
    auto carregar = [&](const std::string& sql, int grupo) {
      auto ds = Carregar(sql);
      if (!ds) grupos[grupo]->AddInconsistencia(kErroCursor);
      return ds;
    };
    auto curImportacao = carregar(pl::Format(GetSelectImportacaoESocial(), {filtro("E.CODIGOEMPRESA")}), gImportacao);
    auto curSocios = carregar(pl::Format(GetSelectNumeroSocios(), {filtro("E.CODIGOEMPRESA"), data}), gSocios);
    auto curNaoSocios =
        carregar(pl::Format(GetSelectNumeroNaoSocios(), {filtro("E.CODIGOEMPRESA"), data}), gNaoSocios);
    auto curPorte = carregar(pl::Format(GetSelectPorteEmpresa(), {data, filtro("E.CODIGOEMPRESA")}), gPorte);
    auto curEscalaSocios =
        carregar(pl::Format(GetSelectEscalaSocios(), {filtro("FC.CODIGOEMPRESA")}), gEscalaSocios);
    auto curEscalaGeral = carregar(pl::Format(GetSelectEscalaGeral(), {filtro("FC.CODIGOEMPRESA")}), gEscalaGeral);
    auto curGPS = carregar(pl::Format(GetSelectGps(), {filtro("CFG.CODIGOEMPRESA"), data}), gGPS);
    // The branch count has no group of its own; its load errors and its findings go under the GPS
    // heading.
    auto curEstab = carregar(pl::Format(GetSelectEstab(), {filtro("E.CODIGOEMPRESA")}), gGPS);
    auto curInativa =
        carregar(pl::Format(GetSelectEmpresaInativas(), {filtro("E.CODIGOEMPRESA"), data}), gInativa);

    // Must run before the first check, because it sets the status of all companies and would
    // otherwise wipe out errors already recorded.
    controle.AtualizarStatusEtapaConfigTodasEmp(pl::tPreCheck, pl::tsecaProcessando, "");
    // Walks a cursor from its first row and does nothing for a null one, whose failure was already
    // reported when it was loaded.
    auto cada = [](std::unique_ptr<pl::TnClientDataSet>& ds, const std::function<void(pl::TnClientDataSet&)>& f) {
      if (!ds) return;
      for (ds->First(); !ds->Eof(); ds->Next()) f(*ds);
    };

    // The flag is read as text, trimmed and then parsed, so only a value of 1 counts; blanks and
    // other text are taken as 0.
    cada(curImportacao, [&](pl::TnClientDataSet& d) {
      if (pl::StrToIntDef(pl::Trim(d.FieldByName("IMPESOCIAL")->AsString()), 0) == 1)
        falha(gImportacao, "Empresa sendo importada do Portal do eSocial, verifique!", Inteiro(d, "CODIGOEMPRESA"),
              true, "Empresa sendo importada do Portal do eSocial");
    });
    // A group without companies: the platform's selection of no company.
    if (grupoProc > 0) {
      const std::string doGrupo = pl::Trim(pl::EmpresasGrupoCalculo(grupoProc, "", false));
      if (doGrupo == "0" || doGrupo == "-1")
        falhaTodas(gGrupo, "Grupo de processamento sem empresa selecionada, verifique!");
    }
    // The profile decides this once for two places: whether the partner counts are checked at all,
    // and which of the two schedule cursors is read further down.
    const bool verificarSocios = uteis.GetExecutarVerificacao(perfil);
    if (verificarSocios) {
      cada(curSocios, [&](pl::TnClientDataSet& d) {
        // Goes to the tree only and leaves the company's status alone, unlike the findings
        // reported through falha.
        if (Inteiro(d, "NUMSOCIOS") == 0) grupos[gSocios]->AddErro("", Inteiro(d, "CODIGOEMPRESA"));
      });
      cada(curNaoSocios, [&](pl::TnClientDataSet& d) {
        // These profiles expect no active contracts outside the partner categories, so a single
        // one is already an error, and the text gives the number found.
        const int n = Inteiro(d, "NUMNAOSOCIOS");
        if (n > 0)
          falha(gNaoSocios, "Quantidade de Funcionários Ativos: " + pl::IntToStr(n), Inteiro(d, "CODIGOEMPRESA"));
      });
    }
    cada(curPorte, [&](pl::TnClientDataSet& d) {
      if (d.FieldByName("DATAOPCAO")->IsNull())
        falha(gPorte, "É necessário configurar o Porte da empresa e Regime de apuração do super simples!",
              Inteiro(d, "CODIGOEMPRESA"));
    });
    // Makes the row handler for either schedule group. The group is captured by value because it
    // is a parameter of the outer lambda and would be gone by the time the returned handler runs.
    auto escala = [&](int grupo) {
      return [&, grupo](pl::TnClientDataSet& d) {
        falha(grupo,
              "Escala " + d.FieldByName("CODIGOESCALA")->AsString() +
                  ", Código Funcionário: " + d.FieldByName("CODIGOFUNCCONTR")->AsString(),
              Inteiro(d, "CODIGOEMPRESA"));
      };
    };
    // Only one of the two cursors is used. The general one has no category condition and so covers
    // partners as well, which makes a second pass over the partner cursor unnecessary.
    if (verificarSocios)
      cada(curEscalaSocios, escala(gEscalaSocios));
    else
      cada(curEscalaGeral, escala(gEscalaGeral));
    // The text already names company and branch, hence the false that leaves the company off the
    // tree entry.
    cada(curGPS, [&](pl::TnClientDataSet& d) {
      if (d.FieldByName("DATAINICIAL")->IsNull())
        falha(gGPS,
              "Tabela GPS não Cadastrada. Empresa: " + d.FieldByName("CODIGOEMPRESA")->AsString() +
                  ", Filial: " + d.FieldByName("CODIGOESTAB")->AsString(),
              Inteiro(d, "CODIGOEMPRESA"), false);
    });
    {
      const bool tipo9 = pl::BitLigado(tiposGPS, 9);
      const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
      // Option 2 of the GPS types selects indicator 2 for the closing query; without it the query
      // asks for indicator 1.
      const int indicador = pl::BitLigado(tiposGPS, 2) ? 2 : 1;
      // A closed period matters only when the calculation step is part of the run; without that
      // step nothing is reported.
      const bool calculo = pl::BitLigado(Param("pPassosExecucao"), pl::ChavePassoCalcAuto(pl::pcaCalculo));
      auto lista = pl::CriarListaEmpresa(empresas);
      for (lista->First(); !lista->Eof(); lista->Next()) {
        const int empresa = lista->Fields(0)->AsInteger();
        // GPS type 9: the month of the agreement's homologation (else of the initial date).
        const pl::TDateTime homologacao = tipo9 ? uteis.PegarDataHomologacaoDissidio(empresa, periodo, dataInicial) : 0;
        // The period asked about is always the first day of a month, and a homologation date of 0
        // means that there is none. With an initial date of 15 March and a homologation on 20 May,
        // type 9 asks about 1 May; without type 9, or without a homologation, it asks about 1
        // March.
        const pl::TDateTime ref = pl::DateOf(pl::StartOfTheMonth(homologacao != 0 ? homologacao : dataInicial));
        if (pl::VerificarPeriodoApuracaoESocialFechado(empresa, ref, indicador) && calculo)
          falha(gGPS,
                "Período de cálculo do e-social fechado. Para efetuar o cálculo é preciso que o período seja "
                "reaberto.",
                empresa);
      }
    }
    cada(curEstab, [&](pl::TnClientDataSet& d) {
      if (Inteiro(d, "QTDEESTAB") == 0) falha(gGPS, "Filial não existe, verifique!", Inteiro(d, "CODIGOEMPRESA"));
    });
    // The query only supplies candidates, already limited to events up to the initial date;
    // GetEmpresaBaixada makes the final decision from the event date and the initial date.
    cada(curInativa, [&](pl::TnClientDataSet& d) {
      const int empresa = Inteiro(d, "CODIGOEMPRESA");
      const pl::TDateTime evento = d.FieldByName("DATAEVENTO")->IsNull() ? 0 : d.FieldByName("DATAEVENTO")->AsDateTime();
      if (empresa > 0 && uteis.GetEmpresaBaixada(evento, dataInicial))
        falha(gInativa, "Situação Empresa, verifique!", empresa);
    });
    {
      // The folder has to exist beforehand, since this step tests it and creates nothing. The
      // error_code overload returns false for a missing or unreadable path instead of throwing, so
      // such a path is reported as a finding and does not end the run.
      const std::string pasta = Param("pPastaArq");
      std::error_code ec;
      if (pasta.empty() || !std::filesystem::is_directory(pasta, ec))
        falhaTodas(gDiretorio, "Não foi possível criar o diretório para salvar os arquivos em: " + pasta);
    }
    // Has to come after all checks, because it depends on the errors they recorded. An exception
    // skips it, and companies not yet in error then stay in processing.
    controle.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tPreCheck, pl::tsecaConcluido);
  } catch (...) {
    // Shows the findings gathered up to the failure before the original exception continues to the
    // caller.
    listar();
    throw;
  }
  listar();
}

// --- configuration validation -------------------------------------------------------------

const pl::ParamItemDef TnMoxDPValidacaoConfiguracaoCalcAuto::Form[] = {
    {.Alias = "CodigoConfig", .Caption = "Código Configuração", .Dicionario = "CODIGOCONFIG", .Visible = false},
};

void TnMoxDPValidacaoConfiguracaoCalcAuto::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                            const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Verificação Cálculo Automático");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPValidacaoConfiguracaoCalcAuto::FormParams() const { return Form; }

void TnMoxDPValidacaoConfiguracaoCalcAuto::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

void TnMoxDPValidacaoConfiguracaoCalcAuto::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// Clears the tree and then reads the configuration in three steps: which sections the run needs,
// how many settings rows each has, and whether the chosen group has companies. Messages are
// collected along the way and listed at the end.
void TnMoxDPValidacaoConfiguracaoCalcAuto::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::ITreeMessager* arvore = GetMsgTreeLista();
  if (arvore) arvore->Limpar();
  struct TSecao {
    pl::TnPassoCalcAuto passo;
    const char* tabela;
    const char* titulo;
    const char* mensagem;
  };
  // One row per step that has its own settings table. The position is shared with ligado and
  // contagens, while the message group sits one place further on, because grupos[0] holds the
  // initial section: the GPS entry is index 1 here and grupos[2] there.
  static const TSecao secoes[] = {
      {pl::pcaCalculo, "CFGCALCAUTOCALCULO", "Validação de Configuração: Cálculo",
       "É necessário configurar o Cálculo para execução!"},
      {pl::pcaGPS, "CFGCALCAUTOGPS", "Validação de Configuração: GPS", "É necessário configurar a GPS para execução!"},
      {pl::pcaGuiasFederais, "CFGCALCAUTOGUIASFEDERAIS", "Validação de Configuração: Guias Federais",
       "É necessário configurar as Guias Federais para execução!"},
      {pl::pcaSEFIP, "CFGCALCAUTOSEFIP", "Validação de Configuração: SEFIP",
       "É necessário configurar a SEFIP para execução!"},
      {pl::pcaGerContabeis, "CFGCALCAUTOGERCONTABEIS", "Validação de Configuração: Gerações Contábeis",
       "É necessário configurar as Gerações Contábeis para execução!"},
      {pl::pcaHolerite, "CFGCALCAUTOHOLERITE", "Validação de Configuração: Holerite",
       "É necessário configurar o Holerite para execução!"},
      {pl::pcaExportSal, "CFGCALCAUTOEXPORTSAL", "Validação de Configuração: Exportação de Salários",
       "É necessário configurar a Exportação de Salário para execução!"},
  };
  std::vector<std::unique_ptr<pl::TnAviso>> grupos;
  grupos.push_back(std::make_unique<pl::TnAviso>(arvore));
  grupos.back()->AddTituloMensagem("Validação de Configuração: Inicial", pl::ntMsgErro);
  for (const TSecao& s : secoes) {
    grupos.push_back(std::make_unique<pl::TnAviso>(arvore));
    grupos.back()->AddTituloMensagem(s.titulo, pl::ntMsgErro);
  }
  auto listar = [&] {
    // Only the groups with findings.
    for (auto& g : grupos)
      if (arvore && !g->IsEmpty()) g->Listar(*arvore);
  };
  try {
    const std::string codigo = pl::Trim(Param("CodigoConfig"));
    const int codigoInt = pl::StrToIntDef(codigo, 0);
    // Called directly and not through Carregar, so a failure here raises an exception and ends the
    // validation; without the profile and the steps there is nothing to compare.
    auto ds = pl::ExecutarSQL(
        "SELECT PERFILCALCULO, PASSOSEXECUCAO FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = :CODIGOCONFIG",
        pl::Variant(codigoInt));
    // Fields are read by position, so the column order of the SELECT matters. A missing
    // configuration or a NULL gives profile 0 and no steps.
    const int perfil = ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
    const std::string passos = ds->IsEmpty() || ds->Fields(1)->IsNull() ? std::string() : ds->Fields(1)->AsString();
    bool ligado[std::size(secoes)];
    for (std::size_t i = 0; i < std::size(secoes); ++i) {
      // With profile 1 and only SEFIP switched on, six sections end up required: SEFIP through its
      // own step, and calculation, GPS, federal guides, accounting and payslip through the rule
      // below. Salary export stays optional.
      ligado[i] = pl::BitLigado(passos, pl::ChavePassoCalcAuto(secoes[i].passo));
      // Partners' pro-labore always needs these five sections.
      if (perfil == 1 && secoes[i].passo != pl::pcaSEFIP && secoes[i].passo != pl::pcaExportSal) ligado[i] = true;
    }
    std::unique_ptr<pl::TnClientDataSet> contagens[std::size(secoes)];
    for (std::size_t i = 0; i < std::size(secoes); ++i) {
      // The table name comes from the fixed list above and the code is a parsed integer, so both
      // can be joined into the text. COUNT without GROUP BY returns exactly one row, which is why
      // the result is read later without testing for an empty cursor.
      contagens[i] = Carregar(std::string("SELECT COUNT(D.CODIGOCONFIG) QTDE FROM CFGCALCAUTOINICIAL M JOIN ") +
                              secoes[i].tabela + " D ON M.CODIGOCONFIG = D.CODIGOCONFIG WHERE D.CODIGOCONFIG = " +
                              pl::IntToStr(codigoInt));
      if (!contagens[i]) grupos[i + 1]->AddInconsistencia(kErroCursor);
    }
    // The left join returns one row per company of the group, or a single row with
    // CODIGOEMPRESAPROC null when the group has none.
    auto inicial = pl::ExecutarSQL(
        "SELECT I.CODIGOGRUPOPROC, I.CODIGOEMPRESACFG AS CODIGOEMPRESA, G.CODIGOEMPRESAPROC FROM CFGCALCAUTOINICIAL I "
        "LEFT JOIN GRUPOEMPRESA G ON G.CODIGOGRUPOPROC = I.CODIGOGRUPOPROC WHERE I.CODIGOCONFIG = :CODIGOCONFIG",
        pl::Variant(codigoInt));
    for (inicial->First(); !inicial->Eof(); inicial->Next()) {
      const bool semEmpresas = inicial->FieldByName("CODIGOEMPRESA")->IsNull() ||
                               pl::Trim(inicial->FieldByName("CODIGOEMPRESA")->AsString()).empty();
      // An error needs all three conditions: no companies chosen directly, a group chosen, and no
      // company in that group. A configuration with its own company list passes even if its group
      // is empty.
      if (semEmpresas && !inicial->FieldByName("CODIGOGRUPOPROC")->IsNull() &&
          inicial->FieldByName("CODIGOEMPRESAPROC")->IsNull()) {
        grupos[0]->AddErro("É necessário configurar o alguma empresa no cadastro do grupo de processamento!");
        // One message is enough for the configuration, however many rows come back.
        break;
      }
    }
    // A section is reported only if it is required and its count was read as 0. A failed count is
    // null here and already has its own message, so it is not also reported as missing settings.
    for (std::size_t i = 0; i < std::size(secoes); ++i)
      if (ligado[i] && contagens[i] && contagens[i]->Fields(0)->AsInteger() == 0)
        grupos[i + 1]->AddErro(secoes[i].mensagem);
  } catch (...) {
    listar();
    throw;
  }
  listar();
}

}  // namespace staffdesk

// Stands outside the namespace, so the class names are written in full.
PL_REGISTER_CLASS(staffdesk::TnMoxDPVerificacaoInicialAutomacao);
PL_REGISTER_CLASS(staffdesk::TnMoxDPValidacaoConfiguracaoCalcAuto);
