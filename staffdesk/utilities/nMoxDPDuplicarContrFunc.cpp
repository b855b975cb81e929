// "Converter Contrato para Professor Novo": moves a teacher kept in the old
// model (class types of TIPOAULA with their own events, FUNCAULA, the weekly
// timetable FUNCHORPROF) to the new one (PROFTIPOAULA, FUNCCONTRATOPROF,
// CALCULOPROF, FUNCSALARIOPROF). Depending on the conversion type a new
// teacher contract is created from the origin (1 with its calculation
// history, 2 without), the history is carried into another teacher contract
// (3) or each origin contract is converted in place (4). Every origin
// contract of a run is converted inside one transaction.
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/FuncoesMox.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/core/Exceptions.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

constexpr const char* kFiltroOrigem = " FormaCalculo = 3 and DataDem is null";
constexpr const char* kFiltroDestino = " FormaCalculo = 2 and DataDem is null";
constexpr const char* kEstruturaDsr = "'01.01.04.02'";

// The integer literal of a code held as text (0 when it is not a number).
std::string Lit(const std::string& codigo) { return pl::InteiroParaSQL(pl::StrToIntDef(pl::Trim(codigo), 0)); }

bool UmInteiro(const std::string& texto) {
  int v = 0;
  return pl::TryStrToInt(pl::Trim(texto), v);
}

// The class-type events of the company, linked diurnally (a teacher class
// type of the same code) or nocturnally (a teacher class type whose
// nocturnal old class type it is); `empresa` is the SQL of the company.
std::string EventosTipoAula(const std::string& empresa, const char* ligacao) {
  return "SELECT TA.CODIGOEVENTO FROM TIPOAULA TA WHERE EXISTS (SELECT 1 FROM PROFTIPOAULA PTA WHERE "
         "PTA.CODIGOEMPRESA = " + empresa + " AND " + ligacao + " = TA.CODIGOTIPOAULA)";
}
constexpr const char* kLigaDiurno = "PTA.CODIGOPROFTIPOAULA";
constexpr const char* kLigaNoturno = "PTA.CODIGOTIPOAULANOT";

// Contract values of the copied row replaced by the teacher's own.
void SubstituirItem(std::string& sql, const std::string& item, const std::string& valor) {
  const std::string texto = pl::UpperCase(sql);
  const size_t p = texto.find(pl::UpperCase(item));
  if (p == std::string::npos || texto.find(pl::UpperCase(item), p + 1) != std::string::npos)
    throw pl::Exception("FuncContratoIns: o item \"" + item + "\" deve aparecer uma única vez.");
  sql.replace(p, item.size(), valor);
}

}  // namespace

class TnMoxDPDuplicarContrFunc : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Converter Contrato para Professor Novo";
    EdEnabledField("CodigoEmpresa", false);
    auto filtro = [](const char* condicao) {
      return [condicao](pl::TnFraControle&, std::string& atual) {
        atual = pl::Trim(atual).empty() ? std::string(condicao) : atual + " and" + condicao;
      };
    };
    EdFindFieldControl("CodigoFuncContrOrigem").OnFiltroLookup = filtro(kFiltroOrigem);
    EdFindFieldControl("CodigoFuncContrDestino").OnFiltroLookup = filtro(kFiltroDestino);
  }
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    if (pl::SameText(item.Alias, "CodigoFuncContrOrigem")) {
      if (!UmInteiro(item.GetAsString())) {
        Item("pTipoConversao").SetValue("4");
        EdFindFieldControl("pTipoConversao").SetAsString("4");
        EdEnabledField("pTipoConversao", false);
      } else {
        EdEnabledField("pTipoConversao", true);
      }
    } else if (pl::SameText(item.Alias, "pTipoConversao")) {
      EdEnabledField("CodigoFuncContrDestino", pl::StrToIntDef(pl::Trim(item.GetAsString()), 1) == 3);
    }
  }

  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    const auto [demOrig, formaOrig] = DadosContrato(Param("CodigoFuncContrOrigem"));
    FTipoConversao = pl::StrToIntDef(pl::Trim(Param("pTipoConversao")), 1);
    if (FTipoConversao == 4 && !formaOrig.IsNull() && formaOrig.AsInteger() != 2)
      throw pl::EnParam(Item("CodigoFuncContrOrigem"),
                        "A Forma de Cálculo do contrato do funcionário de origem deve ser do tipo \"Professor\".");
    if ((FTipoConversao == 1 || FTipoConversao == 2) && !formaOrig.IsNull() && formaOrig.AsInteger() != 3)
      throw pl::EnParam(Item("CodigoFuncContrOrigem"),
                        "A Forma de Cálculo do contrato do funcionário de origem deve ser do tipo \"Ambos\".");
    if (FTipoConversao == 3 && pl::Trim(Param("CodigoFuncContrDestino")).empty())
      throw pl::EnParam(Item("CodigoFuncContrDestino"), "Código do contrato de destino deve ser informado");
    if (!demOrig.IsNull()) throw pl::EnParam(Item("CodigoFuncContrOrigem"), "O funcionário já foi demitido.");
    const auto [demDest, formaDest] = DadosContrato(Param("CodigoFuncContrDestino"));
    if (!formaDest.IsNull() && formaDest.AsInteger() != 2)
      throw pl::EnParam(Item("CodigoFuncContrDestino"),
                        "A Forma de Cálculo do contrato do funcionário de Destino deve ser do tipo \"Professor\".");
    if (!demDest.IsNull()) throw pl::EnParam(Item("CodigoFuncContrDestino"), "O funcionário já foi demitido.");
    if (ContratoJaConvertido())
      throw pl::EnParam(Item("CodigoFuncContrDestino"),
                        "Não será possível efetuar a conversão, pois o contrato selecionado já está convertido!.");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    if (pl::nMessageDlg(
            "Deseja realmente converter o Contrato de Professor. Atenção este processo não é possível reverter.",
            pl::mtConfirmation, {"Sim", "Não"}) != 0)
      return;
    FAvisos = std::make_unique<pl::TnAviso>();
    FProgresso = pl::CriarProgresso();
    FNos = {};
    LerParametros();
    try {
      AbrirDadosConversao();
      PrepararProgressoConversao();
      if (FCurProfTipoAulaInexistente->IsEmpty())
        EfetuarConversao();
      else
        AvisarTiposAulaInexistentes();
    } catch (...) {
      LiberarDados();
      throw;
    }
    LiberarDados();
  }

 private:
  // One origin contract (a row of FCurFunc).
  struct TnMapFuncContrato {
    int CodigoEmpresa = 0, CodigoFuncContr = 0;
    std::string NomeEmpresa, NomeFunc;
  };
  // The headers of the notice tree, each added once per run.
  struct TNos {
    pl::TnNoMsg NovoContrato = 0, NovoContratoSemHistorico = 0, LevarEventosOutroContrato = 0,
                EmpresaNaoPossuiTipoAula = 0, EmpresaPossuiTipoAula = 0, EmpresaNaoPossuiTabelasSalariais = 0,
                EmpresaRemoverEventoCalculoEvento = 0, EmpresaErroRemoverEventoCalculoEvento = 0;
  };

  // DataDem and FormaCalculo of one contract of the company (Null when the
  // item does not hold exactly one contract of it).
  std::pair<pl::Variant, pl::Variant> DadosContrato(const std::string& contrato) {
    if (!UmInteiro(contrato) || !UmInteiro(Param("CodigoEmpresa"))) return {pl::Variant::Null(), pl::Variant::Null()};
    auto ds = pl::ExecutarSQL("SELECT DATADEM, FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOEMPRESA = " +
                              Lit(Param("CodigoEmpresa")) + " AND CODIGOFUNCCONTR = " + Lit(contrato));
    if (ds->IsEmpty()) return {pl::Variant::Null(), pl::Variant::Null()};
    return {ds->Fields(0)->AsVariant(), ds->Fields(1)->AsVariant()};
  }

  bool ContratoJaConvertido() {
    auto ds = pl::ExecutarSQL(
        "select FCP.CodigoEmpresa from FuncContratoProf FCP" +
        pl::MontarWhere("FCP.CodigoEmpresa = " + Lit(Param("CodigoEmpresa")) +
                        pl::FilterInterval("FCP.CodigoFuncContr", pl::Trim(Param("CodigoFuncContrOrigem")))));
    return !ds->IsEmpty();
  }

  void LerParametros() {
    FTipoConversao = pl::StrToIntDef(pl::Trim(Param("pTipoConversao")), 1);
    FCodigoEmpresaDest = FCodigoEmpresaOrig = pl::Trim(Param("CodigoEmpresa"));
    DefinirContratoDestino();
    FCodigoFuncContrOrig = pl::Trim(Param("CodigoFuncContrOrigem"));
    FCodigoEventoDestDiurno = pl::Trim(Param("CodigoEventoDestinoDiurno"));
    FCodigoEventoDestNoturno = pl::Trim(Param("CodigoEventoDestinoNoturno"));
    FCodigoEventoDsrDestDiurno = pl::Trim(Param("CodigoEventoDsrDestinoDiurno"));
    FCodigoEventoDsrDestNoturno = pl::Trim(Param("CodigoEventoDsrDestinoNoturno"));
  }
  void DefinirContratoDestino() {
    FCodigoFuncContrDest = (FTipoConversao == 1 || FTipoConversao == 2) ? NovoCodigoFuncContr()
                                                                         : pl::Trim(Param("CodigoFuncContrDestino"));
  }
  std::string NovoCodigoFuncContr() {
    return std::to_string(pl::nDMSQLDataSet().PegarProximoCodigo("FuncContrato", "CodigoFuncContr",
                                                                  "CodigoEmpresa = " + Lit(Param("CodigoEmpresa"))));
  }

  // The condition of the origin contracts on a table alias.
  std::string FiltroOrigem(const std::string& alias) const {
    return alias + ".CODIGOEMPRESA = " + Lit(FCodigoEmpresaOrig) +
           pl::FilterInterval(alias + ".CODIGOFUNCCONTR", FCodigoFuncContrOrig);
  }

  void AbrirDadosConversao() {
    FCurFunc = pl::ExecutarSQL(
        "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, E.NOMEEMPRESA, FP.NOMEFUNC FROM FUNCCONTRATO FC "
        "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
        "JOIN EMPRESA E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA WHERE " + FiltroOrigem("FC") +
        " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR");
    FCurProfTipoAulaInexistente = pl::ExecutarSQL(
        "SELECT X.CODIGOEMPRESA, E.NOMEEMPRESA, X.CODIGOFUNCCONTR, FP.NOMEFUNC, X.CODIGOTIPOAULA, TA.DESCRTIPOAULA "
        "FROM (SELECT FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.CODIGOTIPOAULA FROM FUNCAULA FA WHERE " +
        FiltroOrigem("FA") +
        " UNION SELECT FH.CODIGOEMPRESA, FH.CODIGOFUNCCONTR, T.CODIGOTIPOAULA FROM FUNCHORPROF FH JOIN TIPOAULA T "
        "ON T.CODIGOEVENTO = FH.CODIGOEVENTO WHERE " + FiltroOrigem("FH") +
        ") X JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = X.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
        "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN EMPRESA E ON E.CODIGOEMPRESA = "
        "X.CODIGOEMPRESA LEFT JOIN TIPOAULA TA ON TA.CODIGOTIPOAULA = X.CODIGOTIPOAULA WHERE NOT EXISTS (SELECT 1 "
        "FROM PROFTIPOAULA PTA WHERE PTA.CODIGOEMPRESA = X.CODIGOEMPRESA AND PTA.CODIGOPROFTIPOAULA = "
        "X.CODIGOTIPOAULA) ORDER BY X.CODIGOEMPRESA, X.CODIGOFUNCCONTR, FP.NOMEFUNC, X.CODIGOTIPOAULA");
    FCurProfTipoAulaExistente = pl::ExecutarSQL(
        "SELECT FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.CODIGOTIPOAULA, TA.DESCRTIPOAULA FROM FUNCAULA FA LEFT JOIN "
        "TIPOAULA TA ON TA.CODIGOTIPOAULA = FA.CODIGOTIPOAULA WHERE " + FiltroOrigem("FA") +
        " GROUP BY FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.CODIGOTIPOAULA, TA.DESCRTIPOAULA "
        "ORDER BY FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.CODIGOTIPOAULA");
    const std::string eventoDeAula =
        "EXISTS (SELECT 1 FROM FUNCAULA FA JOIN TIPOAULA TA ON TA.CODIGOTIPOAULA = FA.CODIGOTIPOAULA WHERE "
        "FA.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FA.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND TA.CODIGOEVENTO = "
        "CE.CODIGOEVENTO)";
    FCurCalculoEvento = pl::ExecutarSQL(
        "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, FP.NOMEFUNC, CE.CODIGOPERCALCULO, PC.COMPET, CE.CODIGOEVENTO, "
        "EV.DESCREVENTO FROM CALCULOEVENTO CE JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
        "FC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
        "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
        "LEFT JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO WHERE " + FiltroOrigem("CE") + " AND " +
        eventoDeAula + " ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, CE.CODIGOPERCALCULO");
    FCurCalculoEventoOutros = pl::ExecutarSQL(
        "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO, EV.CODIGOESTRUT, "
        "CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO, CE.ORIGEMDADO FROM FUNCPERCALCULO FPC JOIN CALCULOEVENTO CE "
        "ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND "
        "CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO LEFT JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO WHERE " +
        FiltroOrigem("FPC") + " AND NOT " + eventoDeAula +
        " ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO");
  }
  void LiberarDados() {
    FCurFunc.reset();
    FCurProfTipoAulaInexistente.reset();
    FCurProfTipoAulaExistente.reset();
    FCurCalculoEvento.reset();
    FCurCalculoEventoOutros.reset();
    FProgresso.reset();
  }

  void PrepararProgressoConversao() {
    int passos = 1;
    switch (FTipoConversao) {
      case 1: passos = 6; break;
      case 2: passos = 1; break;
      case 3: passos = 5; break;
      default: passos = 5 * FCurFunc->RecordCount(); break;
    }
    FProgresso->ConfigurarProgressoTotal(passos + 1, "Inicilizando procedimentos para conversão");
    FProgresso->MostrarSimples();
  }
  void Passo(const char* texto) { FProgresso->IncProgressoTotal(texto); }

  // A header "<company> <name> - <title>", added once per run.
  pl::TnNoMsg Cabecalho(pl::TnNoMsg& no, int tipo, int empresa, const std::string& nomeEmpresa,
                        const std::string& titulo) {
    if (no == 0) no = MsgTree(tipo, std::to_string(empresa) + " " + nomeEmpresa + " - " + titulo);
    return no;
  }
  pl::TnNoMsg CabecalhoAtual(pl::TnNoMsg& no, int tipo, const std::string& titulo) {
    return Cabecalho(no, tipo, FFunc.CodigoEmpresa, FFunc.NomeEmpresa, titulo);
  }
  static std::string LinhaEmpregado(int contrato, const std::string& nome) {
    return " Empregado: " + std::to_string(contrato) + " - " + nome + " - ";
  }

  void AvisarTiposAulaInexistentes() {
    auto& ds = *FCurProfTipoAulaInexistente;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      const pl::TnNoMsg pai =
          Cabecalho(FNos.EmpresaNaoPossuiTipoAula, pl::ntMsgAviso, ds.FieldByName("CODIGOEMPRESA")->AsInteger(),
                    ds.FieldByName("NOMEEMPRESA")->AsString(),
                    "Não possui vinculado o Tipo de Aula Antigo, Para o Tipo de Aula Novo");
      MsgTree(pl::ntMsgAviso,
              LinhaEmpregado(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger(), ds.FieldByName("NOMEFUNC")->AsString()) +
                  "Tipo Aula: " + ds.FieldByName("CODIGOTIPOAULA")->AsString() + " " +
                  ds.FieldByName("DESCRTIPOAULA")->AsString(),
              pai);
    }
  }

  void EfetuarConversao() {
    FFoiProcesado = false;
    pl::TnDMConexao& con = *pl::nDMConexao();
    try {
      con.StartTransaction(1, true, false);
      try {
        Passo("Efetuando Conversão");
        for (FCurFunc->First(); !FCurFunc->Eof(); FCurFunc->Next()) {
          FFunc = {FCurFunc->FieldByName("CODIGOEMPRESA")->AsInteger(),
                   FCurFunc->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                   FCurFunc->FieldByName("NOMEEMPRESA")->AsString(), FCurFunc->FieldByName("NOMEFUNC")->AsString()};
          DefinirContratos();
          switch (FTipoConversao) {
            case 1: ConverterComHistorico(); break;
            case 2: ConverterSemHistorico(); break;
            case 3: ConverterParaOutroContrato(); break;
            default: ConverterContratoAtual(); break;
          }
          FFoiProcesado = true;
        }
        FCurFunc.reset();
        con.Commit(1);
      } catch (...) {
        FCurFunc.reset();
        throw;
      }
      if (FTipoConversao == 1 || FTipoConversao == 4)
        MsgTree(pl::ntMsgAviso, "Verifique as horas semanais do contrato. ");
    } catch (...) {
      con.RollBack(1);
      MsgTree(pl::ntMsgErro, "Conversão cancelada.");
      AtualizarContratos();
      throw;
    }
    FAvisos->Listar(GetMsgTreeLista());
    FAvisos.reset();
    AtualizarContratos();
  }
  void AtualizarContratos() {
    if (!FFoiProcesado) return;
    for (const char* classe : {"TnMoxDMFuncContrato", "TnMoxDCFuncContrato", "TnMoxDMFuncContratoProf",
                               "TnMoxDCFuncContratoProf"})
      pl::AtualizarDM(classe, "", 0);
  }

  void DefinirContratos() {
    FCodigoFuncContr = FTipoConversao == 4 ? std::to_string(FFunc.CodigoFuncContr) : FCodigoFuncContrDest;
    FCodigoFuncContrOrig = std::to_string(FFunc.CodigoFuncContr);
  }

  void ConverterComHistorico() {
    GravarNovoContrato();
    ConverterEventosTipoAula();
    GravarDebitoFGTS();
    GravarContratoProfessor();
    GravarEventosNaoTipoAula();
    AtualizarFormaCalculo(1);
    AjustarSalario();
    RemoverEventosAntigos();
  }
  void ConverterSemHistorico() {
    GravarNovoContrato();
    AtualizarFormaCalculo(1);
  }
  void ConverterParaOutroContrato() {
    CabecalhoAtual(FNos.LevarEventosOutroContrato, pl::ntMsgConfirmacao,
                   "Criado históricos para o contrato " + FCodigoFuncContrDest + ", a partir do contrato " +
                       FCodigoFuncContrOrig);
    ConverterEventosTipoAula();
    GravarContratoProfessor();
    GravarEventosNaoTipoAula();
    AjustarSalario();
    RemoverEventosAntigos();
  }
  void ConverterContratoAtual() {
    ConverterEventosTipoAula();
    GravarContratoProfessor();
    GravarEventosNaoTipoAula();
    AtualizarFormaCalculo(2);
    AjustarSalario();
    RemoverEventosAntigos();
  }

  void AtualizarFormaCalculo(int forma) {
    pl::ExecutarSQLDireto(pl::Format("Update FuncContrato Set FormaCalculo = " + std::to_string(forma) +
                                         " where CodigoEmpresa = %0:s and CodigoFuncContr = %1:s",
                                     {Lit(FCodigoEmpresaOrig), pl::InteiroParaSQL(FFunc.CodigoFuncContr)}));
  }

  // ---- copy of the contract and its registrations ----------------------------------
  void GravarNovoContrato() {
    Passo("Gravando dados no novo contrato");
    const std::string empDest = Lit(FCodigoEmpresaDest), contrDest = Lit(FCodigoFuncContrDest),
                      empOrig = Lit(FCodigoEmpresaOrig), contrOrig = Lit(FCodigoFuncContrOrig);
    // The contract: the origin's row as a teacher contract (type 20, form 2)
    // whose registration number is its own code.
    std::string sql = pl::PegarSQL("FuncContratoIns");
    pl::SubstituirParametroSQL(sql, "CodigoEmpresaDest", empDest);
    pl::SubstituirParametroSQL(sql, "CodigoFuncContrDest", contrDest);
    pl::SubstituirParametroSQL(sql, "CodigoLocalCtb", "CodigoLocalCtb");
    pl::SubstituirParametroSQL(sql, "DataTransfEmp", "null");
    pl::SubstituirParametroSQL(sql, "CodigoEmpresaOrig", empOrig);
    pl::SubstituirParametroSQL(sql, "CodigoFuncContrOrig", contrOrig);
    pl::SubstituirParametroSQL(sql, "CodigoMatricula", pl::ValorParaSQL(pl::Variant(pl::Trim(FCodigoFuncContrDest))));
    SubstituirItem(sql, "O.CODIGOTIPOCONTR,", "20,");
    SubstituirItem(sql, "O.FORMACALCULO,", "2,");
    pl::ExecutarSQLDireto(sql);

    pl::ExecutarSQLDireto(
        "Insert into FuncSindicato (CodigoEmpresa, CodigoFunCcontr, DataInicial, Sindicalizado, CodigoSind, "
        "DescMensSind, DescContribSind, DescTaxaAssist, DescCustConfed, DescontaRevSal, MesContribSind, "
        "DescAnoAdmissao) Select cast(" + empDest + " as integer), cast(" + contrDest + " as integer), "
        "FS.DataInicial, FS.Sindicalizado, FS.CodigoSind, FS.DescMensSind, FS.DescContribSind, FS.DescTaxaAssist, "
        "FS.DescCustConfed, FS.DescontaRevSal, FS.MesContribSind, FS.DescAnoAdmissao from FuncSindicato FS where "
        "FS.CodigoEmpresa = " + empOrig + " and FS.CodigoFuncContr = " + contrOrig);

    for (const char* nome :
         {"BaseOutroContrIns", "DependenteIns", "DependEducIns", "DependPerIRIns", "FuncAdicionalIns1",
          "FuncAnotacaoIns", "FuncAnuidadeIns", "FuncCargoIns1", "FuncContrAntIns", "FuncEscalaIns1",
          "FuncEstabilIns1", "FuncExameMedIns1", "FuncQualifIns1", "FuncSalarioIns1", "FuncSelecaoIns",
          "PensaoJudIns", "PensaoJudEvIns", "PeriodoAquisIns1", "AdtoFeriasIns", "ReciboFeriasIns1",
          "FeriasEventoIns1", "ValeIns", "ValeParcelaIns1", "FuncComplIns"})
      pl::ExecutarSQLDireto(pl::Format(pl::AjustarParametrosSQLExterno(nome), {empDest, contrDest, empOrig, contrOrig}));

    // Workplace history, documents and annuities, each row of the origin
    // again for the new contract (columns named: their order in the table
    // is no concern of the copy).
    constexpr const char* kLocal =
        "DATATRANSF, CODIGOESTAB, CLASSIFORGAN, LIVROREG, FOLHALIVROREG, FICHAREG, DATAHORACADAST, CODIGOMOTIVO, "
        "TIPOADMRAIS, TIPOADMCAGED, TIPOAFASTSEFIP, TIPOAFASTRAIS, TIPOAFASTCAGED, TIPOADM, TIPOTRANSF, INDICATADM, "
        "TIPOALTERACAOESOCIAL";
    pl::ExecutarSQLDireto(std::string("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, ") + kLocal +
                          ") select CODIGOEMPRESA, " + contrDest + ", " + kLocal +
                          " from FUNCLOCAL where CODIGOEMPRESA = " + empOrig + " and CodigoFuncContr = " + contrOrig);
    const std::vector<std::pair<const char*, const char*>> copias = {
        {"FUNCDOCUMENTO", "DATAINICIAL, DESCRICAO"},
        {"FUNCDOCITEM", "DATAINICIAL, CODIGODOC, DATAENTREGA, ENTREGOU"},
        {"FUNCHISTANUIDADE",
         "DATAINICIO, SEQ, CODIGOTEMPOSERVICO, DATAFIM, TIPOANUIDADE, CODIGOANUIDADE, PERCGARANTIDO, SITUACAO, "
         "ANUIDADE"}};
    for (const auto& [tabela, colunas] : copias)
      pl::ExecutarSQLDireto(pl::Format(std::string("insert into ") + tabela +
                                           " (CODIGOEMPRESA, CODIGOFUNCCONTR, " + colunas + ") select %s, %s, " +
                                           colunas + " from " + tabela +
                                           " where CODIGOEMPRESA = %s and CodigoFuncContr = %s ",
                                       {empDest, contrDest, empOrig, contrOrig}));

    {
      auto cfg = pl::ExecutarSQL("CfgEmpresaMox03",
                                 pl::VarArrayOf({pl::StrToIntDef(FCodigoEmpresaOrig, 0),
                                                 pl::StrToIntDef(FCodigoEmpresaDest, 0)}));
      if (!cfg->IsEmpty())
        CabecalhoAtual(FNos.EmpresaNaoPossuiTabelasSalariais, pl::ntMsgErro,
                       "Tabelas salariais inconsistentes, verifique os históricos salariais gerados");
    }

    pl::TParams p;
    p.Add("pCodigoFuncContrDestino", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoFuncContrDest, 0));
    p.Add("pCodigoEmpresa", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoEmpresaOrig, 0));
    p.Add("pCodigoFuncContrOrigem", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoFuncContrOrig, 0));
    pl::ExecutarSQLDireto(
        "insert into FUNCAULA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA) select "
        "FA.CODIGOEMPRESA, cast(:pCodigoFuncContrDestino as integer), FA.CODIGOTIPOAULA, FA.DATAINICIAL, "
        "FA.VALORHORA from FUNCAULA FA where FA.CODIGOEMPRESA = :pCodigoEmpresa and FA.CODIGOFUNCCONTR = "
        ":pCodigoFuncContrOrigem",
        p);
    pl::ExecutarSQLDireto(
        "insert into FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, NUMEROHORAS, "
        "CODIGOEVENTO, CODIGOOUTEMP, CODIGOCENTROCUSTO, HORAINICIAL, HORAFINAL) select FH.CODIGOEMPRESA, "
        "cast(:pCodigoFuncContrDestino as integer), FH.DATAINICIAL, FH.DIASEMANA, FH.SEQ, FH.NUMEROHORAS, "
        "FH.CODIGOEVENTO, FH.CODIGOOUTEMP, FH.CODIGOCENTROCUSTO, FH.HORAINICIAL, FH.HORAFINAL from FUNCHORPROF FH "
        "where FH.CODIGOEMPRESA = :pCodigoEmpresa and FH.CODIGOFUNCCONTR = :pCodigoFuncContrOrigem",
        p);

    const std::string titulo =
        "Criado um novo contrato " + FCodigoFuncContrDest + ", a partir do contrato " + FCodigoFuncContrOrig;
    if (FTipoConversao == 1)
      CabecalhoAtual(FNos.NovoContrato, pl::ntMsgConfirmacao, titulo);
    else if (FTipoConversao == 2)
      CabecalhoAtual(FNos.NovoContratoSemHistorico, pl::ntMsgConfirmacao, titulo);
  }

  // ---- class-type events ---------------------------------------------------------------
  void ConverterEventosTipoAula();
  void GravarDebitoFGTS();
  void RemoverEventosAntigos();
  // ---- teacher class types, other events, salaries -----------------------------------
  void GravarContratoProfessor();
  void GravarEventosNaoTipoAula();
  void AjustarSalario();

  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  bool FFoiProcesado = false;
  std::string FCodigoFuncContr, FCodigoFuncContrOrig, FCodigoFuncContrDest, FCodigoEmpresaOrig, FCodigoEmpresaDest;
  std::string FCodigoEventoDestDiurno, FCodigoEventoDestNoturno, FCodigoEventoDsrDestDiurno,
      FCodigoEventoDsrDestNoturno;
  int FTipoConversao = 1;
  std::unique_ptr<pl::TnClientDataSet> FCurFunc, FCurProfTipoAulaInexistente, FCurProfTipoAulaExistente,
      FCurCalculoEvento, FCurCalculoEventoOutros;
  TnMapFuncContrato FFunc;
  TNos FNos;
  std::unique_ptr<pl::TnAviso> FAvisos;

  static const pl::ParamItemDef Form[];
};

void TnMoxDPDuplicarContrFunc::ConverterEventosTipoAula() {
  throw pl::Exception("TnMoxDPDuplicarContrFunc.ConverterEventosTipoAula: não disponível ainda");
}
void TnMoxDPDuplicarContrFunc::GravarDebitoFGTS() {
  throw pl::Exception("TnMoxDPDuplicarContrFunc.GravarDebitoFGTS: não disponível ainda");
}
void TnMoxDPDuplicarContrFunc::RemoverEventosAntigos() {
  throw pl::Exception("TnMoxDPDuplicarContrFunc.RemoverEventosAntigos: não disponível ainda");
}
void TnMoxDPDuplicarContrFunc::GravarContratoProfessor() {
  throw pl::Exception("TnMoxDPDuplicarContrFunc.GravarContratoProfessor: não disponível ainda");
}
void TnMoxDPDuplicarContrFunc::GravarEventosNaoTipoAula() {
  throw pl::Exception("TnMoxDPDuplicarContrFunc.GravarEventosNaoTipoAula: não disponível ainda");
}
void TnMoxDPDuplicarContrFunc::AjustarSalario() {
  throw pl::Exception("TnMoxDPDuplicarContrFunc.AjustarSalario: não disponível ainda");
}

const pl::ParamItemDef TnMoxDPDuplicarContrFunc::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Código da Empresa",
     .Requerid = true},
    {.Alias = "CodigoFuncContrOrigem", .Caption = "Contrato do Empregado Origem", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true, .Hint = "Contrato do Empregado Origem", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pTipoConversao", .Caption = "Tipo de Conversão", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Novo contrato levando todo histórico do contrato atual=1;Novo contrato sem o histórico=2;"
                       "Levar eventos de professores para um outro contrato=3;"
                       "Converter o contrato atual de professor para o novo contrato=4;",
     .Hint = "Infome o tipo de conversão que deseja fazer para o contrato selecinado.", .Requerid = true},
    {.Alias = "CodigoFuncContrDestino", .Caption = "Contrato do Empregado Destino", .Dicionario = "CODIGOFUNCCONTR",
     .Hint = "Contrato do Empregado Destino"},
    {.Alias = "CodigoEventoDestinoDiurno", .Caption = "Evento de Destino Diurno (Hora Aula)",
     .Dicionario = "CODIGOEVENTO", .Hint = "Evento de Horas Diurnas de Destino", .Requerid = true},
    {.Alias = "CodigoEventoDestinoNoturno", .Caption = "Evento de Destino Noturno (Hora Aula)",
     .Dicionario = "CODIGOEVENTO", .Hint = "Evento de Horas Noturnas de Destino", .Requerid = true},
    {.Alias = "CodigoEventoDsrDestinoDiurno", .Caption = "Evento de Dsr Destino Diurno (Hora Aula)",
     .Dicionario = "CODIGOEVENTO", .Hint = "Evento de DSR Diurno de Destino", .Requerid = true},
    {.Alias = "CodigoEventoDsrDestinoNoturno", .Caption = "Evento de Dsr Destino Noturno (Hora Aula)",
     .Dicionario = "CODIGOEVENTO", .Hint = "Evento de DSR Noturno de Destino", .Requerid = true},
};
std::span<const pl::ParamItemDef> TnMoxDPDuplicarContrFunc::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPDuplicarContrFunc);
