// Rural-production purchases of the fiscal module become payments to outside
// providers: the producers are registered as providers with bank settings in
// each buying company, each invoice becomes a payment with its FUNRURAL
// service 9001, what was and was not imported is reported, and the services
// are recalculated.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LoteColunas.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/providers/ControleImpostoProcesso.h"
#include "wagebase/shared-rules/nmoxOTerceiroPgtoServico.h"

namespace staffdesk {

namespace {

const char* const kSemInscrProd = "'000/0000000'";

// Branches (company and establishment) of the range's entries written out
// as values in the entries' conditions, at most.
constexpr int kRamosEscritos = 200;

// New payments from which the tables' statistics are refreshed.
constexpr int kPagamentosEstatisticas = 1000;

// First day of the month of the entry's date.
const char* const kCompetLancamento =
    "CAST({TIMESTAMPADD(DAY, 1 - EXTRACT(DAY FROM LF.DATALCTOFIS), LF.DATALCTOFIS)} AS DATE)";

// The person's latest tax option not after the end of the range.
const char* const kTributacao =
    " JOIN PESSOATRIBPRODRURAL PT ON PT.CODIGOPESSOA = PS.CODIGOPESSOA AND PT.COMPETENCIAINICIAL = "
    "(SELECT MAX(PT2.COMPETENCIAINICIAL) FROM PESSOATRIBPRODRURAL PT2 WHERE PT2.CODIGOPESSOA = PS.CODIGOPESSOA "
    "AND PT2.COMPETENCIAINICIAL <= :DATAFINAL)";

// A person with a producer registration takes only the provider with it.
const char* const kRegraInscrProd =
    " AND (PS.INSCRPROD IS NULL OR PS.INSCRPROD = '000/0000000' OR T.INSCRPROD = PS.INSCRPROD)";

// The provider is the smallest code among those of the same CPF and
// producer registration, that registration being a real one.
std::string MenorTerceiro(const char* cpf) {
  return std::string("T.CPFTERC = ") + cpf +
         " AND T.CODIGOTERC = (SELECT MIN(T2.CODIGOTERC) FROM TERCEIRO T2 WHERE T2.CPFTERC = T.CPFTERC AND "
         "T2.INSCRPROD = T.INSCRPROD) AND T.INSCRPROD <> " +
         kSemInscrProd;
}

const char* const kTemBanco =
    " AND EXISTS (SELECT 1 FROM TERCEIROBANCO TB WHERE TB.CODIGOEMPRESA = LF.CODIGOEMPRESA AND "
    "TB.CODIGOTERC = T.CODIGOTERC)";

}  // namespace

// Substituto: the fiscal side's provider import (another module of the
// suite) — registers one provider for each producer with entries in the
// range that has none yet.
class TnMoxDPImportarPessoaParaTerceiro : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    TnDMDovodOroza::Executar();
    pl::TTransacao t;
    // Whether a provider of the CPF (and registration, when a real one)
    // exists is asked with the persons; those registered by this run are
    // kept here for the persons that follow.
    auto pessoas = pl::ExecutarSQL(
        "SELECT P.INSCRFEDERAL, P.NOMEPESSOA, P.INSCRPROD, "
        "CASE WHEN EXISTS (SELECT 1 FROM TERCEIRO T WHERE T.CPFTERC = P.INSCRFEDERAL AND (P.INSCRPROD IS NULL "
        "OR TRIM(P.INSCRPROD) = '000/0000000' OR T.INSCRPROD = P.INSCRPROD)) THEN 1 ELSE 0 END AS EXISTE "
        "FROM (SELECT DISTINCT COALESCE(PSF.INSCRFEDERAL, PS.INSCRFEDERAL) AS INSCRFEDERAL, "
        "COALESCE(PSF.NOMEPESSOA, PS.NOMEPESSOA) AS NOMEPESSOA, PS.INSCRPROD "
        "FROM (SELECT DISTINCT CODIGOPESSOA FROM LCTOFISENT WHERE DATALCTOFIS BETWEEN :DATAINICIAL AND "
        ":DATAFINAL) LF JOIN PESSOA PS ON PS.CODIGOPESSOA = LF.CODIGOPESSOA "
        "LEFT JOIN PESSOAPRODUTORRURAL PPR ON PPR.CODIGOPESSOAJURIDICA = PS.CODIGOPESSOA "
        "LEFT JOIN PESSOA PSF ON PSF.CODIGOPESSOA = PPR.CODIGOPESSOA WHERE PS.PRODUTRURAL = '1') P "
        "ORDER BY 1, 3",
        pl::VarArrayOf({pl::Variant::FromDate(Item("pCompetInicial").GetAsDate()),
                        pl::Variant::FromDate(Item("pCompetFinal").GetAsDate())}));
    std::map<std::string, std::set<std::string>> novos;  // CPF -> registrations ("\x01": none)
    int proximo = 0;
    for (; !pessoas->Eof(); pessoas->Next()) {
      if (pessoas->FieldByName("EXISTE")->AsInteger() == 1) continue;
      const pl::Variant cpf = pessoas->FieldByName("INSCRFEDERAL")->AsVariant();
      const pl::Variant inscr = pessoas->FieldByName("INSCRPROD")->AsVariant();
      const bool temInscr = !inscr.IsNull() && pl::Trim(inscr.AsString()) != "000/0000000";
      auto mesmoCpf = novos.find(pl::VarToStr(cpf));
      if (mesmoCpf != novos.end() && (!temInscr || mesmoCpf->second.count(inscr.AsString()) > 0)) continue;
      if (proximo == 0)
        proximo = pl::ExecutarSQL("SELECT COALESCE(MAX(CODIGOTERC), 0) FROM TERCEIRO")->Fields(0)->AsInteger();
      pl::ExecutarSQLDireto(
          "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, INSCRPROD, CODIGOCARGO) VALUES (:T, :N, :C, :I, :G)",
          pl::VarArrayOf({++proximo, pessoas->FieldByName("NOMEPESSOA")->AsVariant(), cpf, inscr,
                          pl::StrToIntDef(pl::Trim(Param("pCargo")), 0)}));
      novos[pl::VarToStr(cpf)].insert(inscr.IsNull() ? std::string("\x01") : inscr.AsString());
    }
    t.Commit();
  }

 private:
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "pCompetInicial", .Dicionario = "DICDATA"},
      {.Alias = "pCompetFinal", .Dicionario = "DICDATA"},
      {.Alias = "pCargo", .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pIndOpcCP", .Tipo = pl::TnTipoValor::Texto},
  };
};

class TnMoxDPImportarProdutorRuralFis : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "03 Terceiros\\02 Terceiros";
    a.SetCaption("Importar Produção Rural do Fiscal");
    a.MenuIndex = 100;
  }

  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    FControleImpostoIRRF.Limpar();
    FControleImpostoIRRF.SetGrupo("1.02");
    FControleImpostoGPS.Limpar();
    FControleImpostoGPS.SetGrupo("4.02");
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Importar Produção Rural do Fiscal";
    FControleImpostoIRRF.SetControles("pCodigoImpostoIRRF", "pVariacaoImpostoIRRF");
    FControleImpostoIRRF.CriarControleImposto();
    FControleImpostoGPS.SetControles("pCodigoImpostoGPS", "pVariacaoImpostoGPS");
    FControleImpostoGPS.CriarControleImposto();
  }

  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    for (const TnControleImpostoProcesso* c : {&FControleImpostoIRRF, &FControleImpostoGPS})
      if (!c->ValidarImpostoGrupo(Inteiro(c->AliasCodigo().c_str()), Inteiro(c->AliasVariacao().c_str())))
        throw pl::EnParam(Item(c->AliasCodigo()), "Imposto (código de recolhimento e variação) incorreto.");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    FCondicaoRamos.reset();
    ImportarTerceiros();
    ImportarTerceiroBanco();
    ImportarPagamentos();
    if (Inteiro("pNotificarLancamento") == 2)
      NotificarSintetico();
    else
      NotificarAnalitico();
    ImportarServicos();
    Recalcular();
  }

 private:
  int Inteiro(const char* alias) { return pl::StrToIntDef(pl::Trim(Param(alias)), 0); }
  pl::Variant Data(const char* alias) { return pl::Variant::FromDate(Item(alias).GetAsDate()); }

  // The company, provider, organogram, accounting-location and tax-option
  // conditions on the entry LF and the provider T.
  std::string Filtros() {
    std::string f = pl::FilterInterval("LF.CODIGOEMPRESA", Param("pCodigoEmpresa")) +
                    pl::FilterInterval("T.CODIGOTERC", Param("pTerceiro"));
    f += CondicaoRamos();
    f += pl::FilterInterval("PT.OPCAOTRIBUTACAOPRODRURAL", Param("pIndOpcCP1"));
    return f;
  }

  // The organogram and accounting-location conditions on the entry LF. The
  // branches of the range's entries that meet both are read once per run
  // and written out as values: two correlated look-ups cost every row, and
  // on PostgreSQL the plan of two more tables in each digit's statement.
  // Past kRamosEscritos branches, the look-ups themselves.
  const std::string& CondicaoRamos() {
    if (FCondicaoRamos) return *FCondicaoRamos;
    const std::string consultas =
        " AND EXISTS (SELECT 1 FROM ORGANOGRAMA O WHERE O.CODIGOEMPRESA = LF.CODIGOEMPRESA AND "
        "O.CODIGOESTAB = LF.CODIGOESTAB AND O.CLASSIFORGAN = " +
        pl::ValorParaSQL(pl::Variant(Param("pOrganograma"))) +
        ") AND EXISTS (SELECT 1 FROM LOCALCONTABIL LC WHERE LC.CODIGOEMPRESA = LF.CODIGOEMPRESA AND "
        "LC.CODIGOLOCALCTB = " +
        pl::InteiroParaSQL(Inteiro("pCodigoLocalCtb")) + ")";
    auto ds = pl::ExecutarSQL(
        "SELECT LF.CODIGOEMPRESA, LF.CODIGOESTAB FROM (SELECT DISTINCT CODIGOEMPRESA, CODIGOESTAB FROM LCTOFISENT "
        "WHERE DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL AND CODIGOESTAB IS NOT NULL) LF WHERE 0 = 0" +
            consultas + " ORDER BY 1, 2",
        pl::VarArrayOf({Data("pDataInicial"), Data("pDataFinal")}));
    if (ds->RecordCount() > kRamosEscritos) return *(FCondicaoRamos = consultas);
    // Firebird would walk the entries by these values rather than by the
    // persons of the digit: there they are kept off the indexes ("+ 0").
    // PostgreSQL plans by the columns' statistics.
    const char* const semIndice = pl::TipoConDoProcesso() == pl::TTipoCon::FireBird ? " + 0" : "";
    std::string c;
    for (int empresa = 0; !ds->Eof();) {
      const int e = ds->Fields(0)->AsInteger();
      c += e != empresa ? std::string(c.empty() ? "" : ")) OR ") + "(LF.CODIGOEMPRESA" + semIndice + " = " +
                              pl::InteiroParaSQL(e) + " AND LF.CODIGOESTAB" + semIndice + " IN ("
                        : std::string(", ");
      c += pl::InteiroParaSQL(ds->Fields(1)->AsInteger());
      empresa = e;
      ds->Next();
    }
    return *(FCondicaoRamos = c.empty() ? std::string(" AND 1 = 0") : " AND (" + c + ")))");
  }
  static std::string FiltroDigito(int d) { return " AND PS.INSCRFEDERAL LIKE '" + std::to_string(d) + "%'"; }

  // The importable entries (3.1), with the further condition. The provider
  // is the person's own (by CPF) or, for a person linked to a natural-person
  // producer, the producer's: two branches, each an equality join. Sorted
  // as the payments take them, unless `ordenar` is false.
  std::string SQLLancamentos(const std::string& condicao, bool ordenar = true) {
    auto ramo = [&](const std::string& terceiro, const char* produtor) {
      return std::string(
                 "SELECT LF.CODIGOEMPRESA, LF.CODIGOESTAB, COALESCE(PSF.INSCRFEDERAL, PS.INSCRFEDERAL) AS "
                 "INSCRFEDERAL, LF.BASECALCULOFUNRURAL, LF.ALIQFUNRURAL, LF.VALORFUNRURAL, LF.DATALCTOFIS, "
                 "LF.NUMERONF, LF.SERIENF, ") +
             kCompetLancamento +
             " AS COMPET, T.CODIGOTERC, T.NOMETERC, LF.DATAEMISSAO, PT.COMPETENCIAINICIAL, "
             "PT.OPCAOTRIBUTACAOPRODRURAL, LF.CODIGOLCTOFIS, PS.INSCRFEDERAL AS INSCRPESSOA "
             "FROM LCTOFISENT LF JOIN PESSOA PS ON PS.CODIGOPESSOA = LF.CODIGOPESSOA AND PS.PRODUTRURAL = '1'" +
             kTributacao +
             produtor + " PESSOAPRODUTORRURAL PPR ON PPR.CODIGOPESSOAJURIDICA = PS.CODIGOPESSOA " + produtor +
             " PESSOA PSF ON PSF.CODIGOPESSOA = PPR.CODIGOPESSOA JOIN TERCEIRO T ON " + terceiro + kRegraInscrProd +
             " WHERE LF.DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL AND LF.BASECALCULOFUNRURAL > 0" + kTemBanco +
             Filtros() + condicao;
    };
    // The linked producer's branch joins the link: without one it has no row
    // (and the server need not walk the entries for it).
    return ramo("T.CPFTERC = PS.INSCRFEDERAL", " LEFT JOIN") + " UNION ALL " +
           ramo(MenorTerceiro("PSF.INSCRFEDERAL") + " AND T.CPFTERC <> PS.INSCRFEDERAL", " JOIN") +
           (ordenar ? " ORDER BY 1, 2, 11, 7, 16" : "");
  }

  pl::TAutoExecBlockCommand& Block() {
    if (!FBlock) FBlock = std::make_unique<pl::TAdiavelBlockCommand>(pl::nDMConexao(), pl::TipoConDoProcesso());
    return *FBlock;
  }

  std::vector<int> Empresas() {
    std::vector<int> r;
    const std::string filtro = pl::FilterInterval("CODIGOEMPRESA", Param("pCodigoEmpresa"), pl::tiNumeric, 0, false);
    auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE " + (filtro.empty() ? "1 = 1" : filtro) +
                              " ORDER BY CODIGOEMPRESA");
    for (; !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
    return r;
  }

  // 1. The producers of the range as providers.
  void ImportarTerceiros() {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPImportarPessoaParaTerceiro");
    struct TFim {
      pl::TnComponent*& dm;
      ~TFim() { pl::DestruirDMDefinitivo(dm); }
    } fim{dm};
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    if (!tela) throw pl::Exception("TnMoxDPImportarPessoaParaTerceiro não é uma tela de parâmetros");
    tela->Item("pCompetInicial").SetValue(Param("pDataInicial"));
    tela->Item("pCompetFinal").SetValue(Param("pDataFinal"));
    tela->Item("pCargo").SetValue(std::to_string(Inteiro("pCargo")));
    tela->Item("pIndOpcCP").SetValue(Param("pIndOpcCP1"));
    tela->Executar();
  }

  // 2. Bank settings of every producer of each company's entries.
  void ImportarTerceiroBanco() {
    // The providers of the person's CPF and of the linked producer's.
    auto ramo = [](const char* juncao, const char* cpf) {
      return std::string("SELECT LF.CODIGOEMPRESA, T.CODIGOTERC FROM LCTOFISENT LF "
                         "JOIN PESSOA PS ON PS.CODIGOPESSOA = LF.CODIGOPESSOA ") +
             juncao + " JOIN TERCEIRO T ON T.CPFTERC = " + cpf +
             " WHERE LF.DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL AND PS.PRODUTRURAL = '1' "
             "AND EXISTS (SELECT 1 FROM PESSOATRIBPRODRURAL PT WHERE PT.CODIGOPESSOA = PS.CODIGOPESSOA) "
             "AND LF.CODIGOEMPRESA = :EMPRESA%DIGITO%";
    };
    const std::string origem =
        ramo("", "PS.INSCRFEDERAL") + " UNION " +
        ramo("JOIN PESSOAPRODUTORRURAL PPR ON PPR.CODIGOPESSOAJURIDICA = PS.CODIGOPESSOA "
             "JOIN PESSOA PSF ON PSF.CODIGOPESSOA = PPR.CODIGOPESSOA",
             "PSF.INSCRFEDERAL");
    pl::TMontarSQLMergeUpsert m;
    m.SetTabela("TERCEIROBANCO", "TARGET")
        .SetColunas("CODIGOEMPRESA, CODIGOTERC, MODOPGTO, TIPOCONTA, AGENTENOCIVO, CALCULOMENSAL")
        .SetAliasOrigem("SOURCE")
        .SetValores("SOURCE.CODIGOEMPRESA, SOURCE.CODIGOTERC, 1, 1, '00', '1'")
        .SetCondicao("TARGET.CODIGOEMPRESA = SOURCE.CODIGOEMPRESA AND TARGET.CODIGOTERC = SOURCE.CODIGOTERC")
        .SetAtualizacaoMerge("MODOPGTO = 1, TIPOCONTA = 1, AGENTENOCIVO = '00', CALCULOMENSAL = '1'")
        .SetConstraint("PK_TERCEIROBANCO")
        .SetAtualizacaoUpsert("MODOPGTO = 1, TIPOCONTA = 1, AGENTENOCIVO = '00', CALCULOMENSAL = '1'");
    PorEmpresaEDigito(m, origem, false);
  }

  // Steps 2 and 5: the merge over each company's entries, digit by digit
  // (the source's "%DIGITO%" marks where the digit's condition goes),
  // in one transaction. A failure undoes the step and ends the run: the
  // following steps rely on what it writes.
  // `finalPrimeiro`: the source names the end of the range before its start
  // (values bind in the order the names first appear).
  void PorEmpresaEDigito(pl::TMontarSQLMergeUpsert& m, const std::string& origem, bool finalPrimeiro) {
    pl::TnModoSaver semConversao(pl::TnModo::PodeOnSQLConverte, false);
    const std::vector<int> empresas = Empresas();
    pl::TTransacao t;
    for (int emp : empresas)
      for (int d = 0; d <= 9; ++d) {
        std::string texto = origem;
        for (std::size_t i; (i = texto.find("%DIGITO%")) != std::string::npos;)
          texto.replace(i, 8, FiltroDigito(d));
        m.SetSQLOrigem(texto);
        Block().AddCommand(m.toSQL(), finalPrimeiro
                                          ? pl::VarArrayOf({Data("pDataFinal"), Data("pDataInicial"), emp})
                                          : pl::VarArrayOf({Data("pDataInicial"), Data("pDataFinal"), emp}));
        Block().ExecuteBlock();
      }
    t.Commit();
  }

  // 3. One payment per invoice: updated when it exists, inserted otherwise.
  void ImportarPagamentos() {
    static const std::string kAtualizar =
        "UPDATE TERCEIROPGTO SET PERCGPS = :ALIQ, CODIGOIMPOSTOIRRF = :IR, VARIACAOIMPOSTOIRRF = :VIR, "
        "CODIGOIMPOSTOGPS = :GPS, VARIACAOIMPOSTOGPS = :VGPS, INDOPCCP = :OPC, VALORORIGEMGPS = :BASE "
        "WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND NUMERO = :N AND ";
    static const std::string kAtualizarSemSerie = kAtualizar + "SERIE IS NULL";
    static const std::string kAtualizarComSerie = kAtualizar + "SERIE = :S";
    static const std::string kIncluir =
        "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, "
        "ORIGEMDADO, ACRESSAT, DATAPGTO, CODIGOIMPOSTOIRRF, VARIACAOIMPOSTOIRRF, CODIGOIMPOSTOGPS, "
        "VARIACAOIMPOSTOGPS, NUMERODEPENDIR, PERCGPS, NUMERO, SERIE, GPSORIGEM, TIPOPAGAMENTO, CODIGOLOCALCTB, "
        "DATAEMISSAO, INDOPCCP, VALORORIGEMGPS, VALORDEDUZIRINSSCARNE, CODIGOUSUARIO, DATAHORALCTO) VALUES "
        "(:E, :T, :C, :SEQ, :ESTAB, :ORGAN, 3, 0, :DATAPGTO, :IR, :VIR, :GPS, :VGPS, 0, "
        ":ALIQ, :N, :S, 2, :TIPOPGTO, :LOCAL, :EMISSAO, :OPC, :BASE, 0, :USUARIO, {CURRENT_TIMESTAMP})";
    // The same on PostgreSQL as one statement, each column an array.
    static const TColunas kIncluirColunas = {
        "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, ORIGEMDADO, "
        "ACRESSAT, DATAPGTO, CODIGOIMPOSTOIRRF, VARIACAOIMPOSTOIRRF, CODIGOIMPOSTOGPS, VARIACAOIMPOSTOGPS, "
        "NUMERODEPENDIR, PERCGPS, NUMERO, SERIE, GPSORIGEM, TIPOPAGAMENTO, CODIGOLOCALCTB, DATAEMISSAO, INDOPCCP, "
        "VALORORIGEMGPS, VALORDEDUZIRINSSCARNE, CODIGOUSUARIO, DATAHORALCTO) SELECT C1, C2, C3, C4, C5, C6, 3, 0, "
        "C7, C8, C9, C10, C11, 0, C12, C13, C14, 2, C15, C16, C17, C18, C19, 0, C20, {CURRENT_TIMESTAMP} FROM "
        "UNNEST(CAST(:C1 AS INTEGER[]), CAST(:C2 AS INTEGER[]), CAST(:C3 AS DATE[]), CAST(:C4 AS INTEGER[]), "
        "CAST(:C5 AS INTEGER[]), CAST(:C6 AS VARCHAR[]), CAST(:C7 AS DATE[]), CAST(:C8 AS INTEGER[]), "
        "CAST(:C9 AS INTEGER[]), CAST(:C10 AS INTEGER[]), CAST(:C11 AS INTEGER[]), CAST(:C12 AS NUMERIC[]), "
        "CAST(:C13 AS VARCHAR[]), CAST(:C14 AS VARCHAR[]), CAST(:C15 AS INTEGER[]), CAST(:C16 AS INTEGER[]), "
        "CAST(:C17 AS DATE[]), CAST(:C18 AS INTEGER[]), CAST(:C19 AS NUMERIC[]), CAST(:C20 AS INTEGER[])) "
        "AS L(C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20)",
        "IIDIISDIIIINSSIIDINI"};
    pl::TTransacao t;
    const pl::Variant usuario = pl::nDMConexao() ? pl::nDMConexao()->CodigoUsuario() : 0;
    const pl::Variant ir = Inteiro("pCodigoImpostoIRRF"), vir = Inteiro("pVariacaoImpostoIRRF");
    const pl::Variant gps = Inteiro("pCodigoImpostoGPS"), vgps = Inteiro("pVariacaoImpostoGPS");
    const pl::Variant organ = pl::Variant(Param("pOrganograma")), tipoPgto = Inteiro("pTipoPagamento");
    const pl::Variant local = Inteiro("pCodigoLocalCtb");
    // Payments of this run count as existing for the digits that follow.
    TPagamentos existentes = PagamentosExistentes();
    if (existentes.chaves.empty()) {
      const std::int64_t novos = IncluirNoServidor(pl::VarArrayOf(
          {organ, ir, vir, gps, vgps, tipoPgto, local, usuario, Data("pDataFinal"), Data("pDataInicial")}));
      if (novos >= 0) {
        if (novos >= kPagamentosEstatisticas) pl::AtualizarEstatisticas({"TERCEIROPGTO", "TERCEIROBANCO"});
        t.Commit();
        return;
      }
    }
    // PostgreSQL: the payments wait and go together, several rows a
    // statement; a failing one raises before the commit.
    pl::TAdiamentoGravacao adiamento;
    // The entries of every digit read at once, taken digit by digit (by the
    // first character of the person's CPF), each digit in the order read.
    auto ds = pl::ExecutarSQL(SQLLancamentos(""), pl::VarArrayOf({Data("pDataFinal"), Data("pDataInicial")}));
    struct TLancamento {
      pl::Variant emp, terc, compet, numero, serie, opcao, aliq, base, estab, data, emissao;
    };
    std::vector<TLancamento> porDigito[10];
    {
      pl::TField* cpf = ds->FieldByName("INSCRPESSOA");
      pl::TField* campos[] = {ds->FieldByName("CODIGOEMPRESA"), ds->FieldByName("CODIGOTERC"),
                              ds->FieldByName("COMPET"),        ds->FieldByName("NUMERONF"),
                              ds->FieldByName("SERIENF"),       ds->FieldByName("OPCAOTRIBUTACAOPRODRURAL"),
                              ds->FieldByName("ALIQFUNRURAL"),  ds->FieldByName("BASECALCULOFUNRURAL"),
                              ds->FieldByName("CODIGOESTAB"),   ds->FieldByName("DATALCTOFIS"),
                              ds->FieldByName("DATAEMISSAO")};
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const std::string c = cpf->AsString();
        if (c.empty() || c[0] < '0' || c[0] > '9') continue;
        porDigito[c[0] - '0'].push_back({campos[0]->AsVariant(), campos[1]->AsVariant(), campos[2]->AsVariant(),
                                         pl::Variant(std::to_string(campos[3]->AsInteger())),
                                         campos[4]->AsVariant(), campos[5]->AsVariant(), campos[6]->AsVariant(),
                                         campos[7]->AsVariant(), campos[8]->AsVariant(), campos[9]->AsVariant(),
                                         campos[10]->AsVariant()});
      }
    }
    TEmOrdem fila;
    int novos = 0;
    for (const auto& lancamentos : porDigito)
      for (const TLancamento& l : lancamentos) {
        const std::string competencia = ChaveCompet(l.emp, l.terc, l.compet);
        if (!existentes.chaves.insert(Chave(competencia, l.numero, l.serie)).second) {
          // The gross value follows the entry's base too: the services are
          // recalculated from it at the end of the run.
          std::vector<pl::Variant> v = {l.aliq, ir, vir, gps, vgps, l.opcao, l.base, l.emp, l.terc, l.compet, l.numero};
          if (!l.serie.IsNull()) v.push_back(l.serie);
          fila.Add(l.serie.IsNull() ? kAtualizarSemSerie : kAtualizarComSerie, std::move(v));
        } else {
          ++novos;
          fila.Add(kIncluir,
                   {l.emp, l.terc, l.compet, ++existentes.seq[competencia], l.estab, organ, l.data, ir, vir, gps, vgps,
                    l.aliq, l.numero, l.serie, tipoPgto, local, l.emissao, l.opcao, l.base, usuario},
                   &kIncluirColunas);
        }
      }
    fila.Enviar();
    adiamento.Concluir();
    // Statistics that count the payments and bank settings just written;
    // planned from a (nearly) empty table, the services' merge takes each
    // digit's join row by row.
    if (novos >= kPagamentosEstatisticas) pl::AtualizarEstatisticas({"TERCEIROPGTO", "TERCEIROBANCO"});
    t.Commit();
  }

  // A first import of the range (no payment in it yet) makes one payment of
  // every entry: the server writes them from the entries, each provider's
  // competence numbered in the order the entries are taken one by one (by
  // the first digit of the person's CPF, then as sorted). Two entries of one
  // invoice number of a provider and competence make the later an update
  // there: then the rows written go again and -1 says the entries are to be
  // taken one by one. The payments written otherwise. `valores`: organogram,
  // taxes, payment type, accounting location, user, end and start of range.
  std::int64_t IncluirNoServidor(const pl::Variant& valores) {
    const std::string digito = "CAST(SUBSTRING(L.INSCRPESSOA FROM 1 FOR 1) AS INTEGER)";
    const std::int64_t novos = pl::ExecutarSQLDireto(
        "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, "
        "ORIGEMDADO, ACRESSAT, DATAPGTO, CODIGOIMPOSTOIRRF, VARIACAOIMPOSTOIRRF, CODIGOIMPOSTOGPS, "
        "VARIACAOIMPOSTOGPS, NUMERODEPENDIR, PERCGPS, NUMERO, SERIE, GPSORIGEM, TIPOPAGAMENTO, "
        "CODIGOLOCALCTB, DATAEMISSAO, INDOPCCP, VALORORIGEMGPS, VALORDEDUZIRINSSCARNE, CODIGOUSUARIO, "
        "DATAHORALCTO) "
        "SELECT L.CODIGOEMPRESA, L.CODIGOTERC, L.COMPET, ROW_NUMBER() OVER (PARTITION BY L.CODIGOEMPRESA, "
        "L.CODIGOTERC, L.COMPET ORDER BY " +
            digito +
            ", L.CODIGOEMPRESA, L.CODIGOESTAB, L.CODIGOTERC, L.DATALCTOFIS, L.CODIGOLCTOFIS), L.CODIGOESTAB, "
            "CAST(:ORGAN AS VARCHAR(30)), 3, 0, L.DATALCTOFIS, CAST(:IR AS INTEGER), CAST(:VIR AS INTEGER), "
            "CAST(:GPS AS INTEGER), CAST(:VGPS AS INTEGER), 0, L.ALIQFUNRURAL, "
            "CAST(COALESCE(L.NUMERONF, 0) AS VARCHAR(20)), L.SERIENF, 2, CAST(:TIPOPGTO AS SMALLINT), "
            "CAST(:LOCAL AS INTEGER), L.DATAEMISSAO, L.OPCAOTRIBUTACAOPRODRURAL, L.BASECALCULOFUNRURAL, 0, "
            "CAST(:USUARIO AS INTEGER), {CURRENT_TIMESTAMP} FROM (" +
            SQLLancamentos("", false) +
            ") L WHERE SUBSTRING(L.INSCRPESSOA FROM 1 FOR 1) IN "
            "('0', '1', '2', '3', '4', '5', '6', '7', '8', '9')",
        valores);
    // The range's payments are this run's.
    const std::string doIntervalo = DoIntervalo();
    const pl::Variant intervalo = ValoresDoIntervalo();
    auto repetidos =
        pl::ExecutarSQL("SELECT COUNT(*) FROM (SELECT CODIGOEMPRESA" + doIntervalo +
                            " GROUP BY CODIGOEMPRESA, CODIGOTERC, COMPET, NUMERO HAVING COUNT(*) > 1) R",
                        intervalo);
    if (repetidos->Fields(0)->AsInteger() == 0) return novos;
    pl::ExecutarSQLDireto("DELETE" + doIntervalo, intervalo);
    return -1;
  }

  // An insert's rows as column arrays (ExecutarSQLLoteColunas).
  struct TColunas {
    std::string texto;
    std::string tipos;
  };

  // Statements in the order added, the rows of consecutive ones of the same
  // text as one bulk: ExecutarSQLLote, deferrable, or with `colunas` one
  // statement on PostgreSQL. The texts outlive the queue.
  class TEmOrdem {
   public:
    void Add(const std::string& texto, std::vector<pl::Variant> valores, const TColunas* colunas = nullptr) {
      if (texto_ != nullptr && *texto_ != texto) Enviar();
      texto_ = &texto;
      colunas_ = colunas;
      linhas_.push_back(std::move(valores));
      if (linhas_.size() >= kPorVez) Enviar();
    }
    void Enviar() {
      if (linhas_.empty()) return;
      std::vector<std::vector<pl::Variant>> linhas;
      linhas.swap(linhas_);
      if (colunas_)
        pl::ExecutarSQLLoteColunas(*texto_, colunas_->texto, colunas_->tipos, linhas);
      else
        pl::ExecutarSQLLote(*texto_, linhas, nullptr, true);
    }

   private:
    static constexpr std::size_t kPorVez = 2048;
    const std::string* texto_ = nullptr;
    const TColunas* colunas_ = nullptr;
    std::vector<std::vector<pl::Variant>> linhas_;
  };

  static std::string ChaveCompet(const pl::Variant& emp, const pl::Variant& terc, const pl::Variant& compet) {
    return pl::VarToStr(emp) + "|" + pl::VarToStr(terc) + "|" +
           pl::FormatDateTime("yyyy-mm-dd", pl::DateOf(compet.AsDateTime()));
  }
  // `competencia` is ChaveCompet's.
  static std::string Chave(const std::string& competencia, const pl::Variant& numero, const pl::Variant& serie) {
    return competencia + "|" + pl::VarToStr(numero) + "|" +
           (serie.IsNull() ? std::string("\x01") : pl::Trim(pl::VarToStr(serie)));
  }

  // The payments of a range: their invoice keys, and the last sequence of
  // each company, provider and competence (a new payment takes the next).
  struct TPagamentos {
    std::set<std::string> chaves;
    std::map<std::string, int> seq;
  };

  // The payments of the range's competences: the FROM and WHERE of a
  // statement over them, and its values (:INI and :FIM).
  std::string DoIntervalo() {
    return " FROM TERCEIROPGTO WHERE COMPET BETWEEN :INI AND :FIM" +
           pl::FilterInterval("CODIGOEMPRESA", Param("pCodigoEmpresa"));
  }
  pl::Variant ValoresDoIntervalo() {
    return pl::VarArrayOf(
        {pl::Variant::FromDate(pl::StartOfTheMonth(Item("pDataInicial").GetAsDate())), Data("pDataFinal")});
  }

  // The payments of the range's competences (3.2): the entries' keys are
  // looked up among them. Read once for the whole step, rather than as one
  // condition per entry joined by OR, which the server scans row by row.
  TPagamentos PagamentosExistentes() {
    TPagamentos r;
    auto p = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOTERC, COMPET, NUMERO, SERIE, SEQ" + DoIntervalo(),
                             ValoresDoIntervalo());
    for (; !p->Eof(); p->Next()) {
      const std::string competencia =
          ChaveCompet(p->Fields(0)->AsVariant(), p->Fields(1)->AsVariant(), p->Fields(2)->AsVariant());
      r.chaves.insert(Chave(competencia, p->Fields(3)->AsVariant(), p->Fields(4)->AsVariant()));
      int& ultima = r.seq[competencia];
      ultima = std::max(ultima, p->Fields(5)->AsInteger());
    }
    return r;
  }

  // 5. The FUNRURAL base as the gross value (service 9001) of each payment.
  void ImportarServicos() {
    const std::string origem =
        std::string("SELECT LF.CODIGOEMPRESA, T.CODIGOTERC, ") + kCompetLancamento +
        " AS COMPET, TP.SEQ, LF.BASECALCULOFUNRURAL, CAST(0 AS NUMERIC(18,2)) AS COMPENSACAOSEFIP "
        "FROM LCTOFISENT LF JOIN PESSOA PS ON PS.CODIGOPESSOA = LF.CODIGOPESSOA AND PS.PRODUTRURAL = '1'" +
        kTributacao + " JOIN TERCEIRO T ON " + MenorTerceiro("PS.INSCRFEDERAL") + kRegraInscrProd +
        // Only entries with their payment: a line of no payment would be an orphan.
        " JOIN TERCEIROPGTO TP ON TP.CODIGOEMPRESA = LF.CODIGOEMPRESA AND TP.CODIGOTERC = T.CODIGOTERC AND "
        "TP.CODIGOESTAB = LF.CODIGOESTAB AND TP.COMPET = " +
        kCompetLancamento +
        " AND TP.NUMERO = CAST(LF.NUMERONF AS VARCHAR(20)) "
        "WHERE LF.DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL AND LF.BASECALCULOFUNRURAL > 0" +
        kTemBanco + Filtros() + " AND LF.CODIGOEMPRESA = :EMPRESA%DIGITO%";
    pl::TMontarSQLMergeUpsert m;
    m.SetTabela("TERCEIROPGTOSERVICO", "D")
        .SetColunas("CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, CODIGOPROCESSOJUDADM, VALOR, "
                    "VALORRETIDO, COMPENSACAOSEFIP")
        .SetAliasOrigem("O")
        .SetValores("O.CODIGOEMPRESA, O.CODIGOTERC, O.COMPET, O.SEQ, 9001, NULL, O.BASECALCULOFUNRURAL, NULL, "
                    "O.COMPENSACAOSEFIP")
        // The service code belongs to the match: the payment's other lines
        // are not the gross value.
        .SetCondicao("D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.CODIGOTERC = O.CODIGOTERC AND D.COMPET = O.COMPET "
                     "AND D.SEQ = O.SEQ AND D.CODIGOSERVICO = 9001")
        .SetAtualizacaoMerge("VALOR = O.BASECALCULOFUNRURAL")
        .SetConstraint("PK_TERCEIROPGTOSERVICO")
        .SetAtualizacaoUpsert("VALOR = EXCLUDED.VALOR");
    PorEmpresaEDigito(m, origem, true);
  }

  // 6. The services of the imported payments, calculated.
  void Recalcular() {
    TnmoxOTerceiroPgtoServico& calculo = *CalcularTerceiroPgtoServico();
    calculo.Configurar(0, Param("pCodigoEmpresa"), Param("pTerceiro"), 1, Item("pDataInicial").GetAsDate(),
                       Item("pDataFinal").GetAsDate(), 0, "");
    calculo.CriarServicos();
    calculo.GerenteAviso().Listar(*GetMsgTreeLista());
  }

  static std::string TextoLinha(pl::TnClientDataSet& ds, const char* campo) {
    pl::TField* f = ds.FieldByName(campo);
    if (f->IsNull()) return "";
    if (pl::IsDateFieldType(f->DataType())) return pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
    return pl::Trim(f->AsString());
  }

  void CausasNaoImportado() {
    MsgTree(pl::ntMsgConfirmacao, "Importação não realizada, possíveis causas: ");
    MsgTree("          1- Verifique o cadastro no módulo fiscal: Cadastros\\Fornecedores e Clientes\\Fornecedores "
            "/ Clientes, campo Agropecuário deve ser SIM e a aba Opção Tributária Produtor Rural deve estar "
            "preenchida.");
    MsgTree("          2- No lançamento da nota fiscal o campo FunRural deve ser maior que zero.");
  }

  // The persons with entries in the range and nothing importable: without a
  // provider of the same CPF and registration (first list), or producers
  // (second list).
  std::unique_ptr<pl::TnClientDataSet> PessoasNaoImportadas(bool semTerceiro) {
    const std::string importavel =
        "EXISTS (SELECT 1 FROM LCTOFISENT LF JOIN PESSOA PS ON PS.CODIGOPESSOA = LF.CODIGOPESSOA" +
        std::string(kTributacao) + " JOIN TERCEIRO T ON T.CPFTERC = PS.INSCRFEDERAL" + kRegraInscrProd +
        " WHERE LF.CODIGOPESSOA = P.CODIGOPESSOA AND LF.DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL AND "
        "LF.BASECALCULOFUNRURAL > 0 AND PS.PRODUTRURAL = '1'" +
        kTemBanco + ")";
    const std::string cond =
        semTerceiro ? " AND NOT EXISTS (SELECT 1 FROM TERCEIRO T WHERE T.CPFTERC = P.INSCRFEDERAL AND "
                      "(T.INSCRPROD = P.INSCRPROD OR (T.INSCRPROD IS NULL AND P.INSCRPROD IS NULL)))"
                    : " AND P.PRODUTRURAL = '1'";
    return pl::ExecutarSQL(
        "SELECT DISTINCT P.CODIGOPESSOA, P.INSCRFEDERAL, P.NOMEPESSOA FROM PESSOA P WHERE P.TIPOINSCR = 1 AND "
        "EXISTS (SELECT 1 FROM LCTOFISENT L2 WHERE L2.CODIGOPESSOA = P.CODIGOPESSOA AND L2.DATALCTOFIS BETWEEN "
        ":DATAINICIAL AND :DATAFINAL" +
            pl::FilterInterval("L2.CODIGOEMPRESA", Param("pCodigoEmpresa")) + ") AND NOT " + importavel + cond +
            " ORDER BY P.CODIGOPESSOA",
        pl::VarArrayOf({Data("pDataInicial"), Data("pDataFinal")}));
  }

  // A provider of that CPF with bank settings in the entry's company; the
  // first call opens " AND (", `depois` follows the condition.
  static std::string ComTerceiroBanco(const char* cpf, const char* depois) {
    return std::string(std::string_view(depois) == " OR " ? " AND (" : "") +
           "EXISTS (SELECT 1 FROM TERCEIRO T JOIN TERCEIROBANCO TB ON TB.CODIGOTERC = T.CODIGOTERC AND "
           "TB.CODIGOEMPRESA = LF.CODIGOEMPRESA WHERE T.CPFTERC = " +
           cpf + ")" + depois;
  }

  // 4, analytic: entries refused for the organogram or the accounting
  // location, persons not imported with the likely causes, entries imported.
  void NotificarAnalitico() {
    const std::string base =
        "SELECT DISTINCT LF.CODIGOEMPRESA, LF.CODIGOESTAB, COALESCE(PSF.INSCRFEDERAL, PS.INSCRFEDERAL) AS "
        "INSCRFEDERAL, LF.DATALCTOFIS FROM LCTOFISENT LF JOIN PESSOA PS ON PS.CODIGOPESSOA = LF.CODIGOPESSOA "
        "LEFT JOIN PESSOAPRODUTORRURAL PPR ON PPR.CODIGOPESSOAJURIDICA = PS.CODIGOPESSOA "
        "LEFT JOIN PESSOA PSF ON PSF.CODIGOPESSOA = PPR.CODIGOPESSOA "
        "WHERE LF.DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL AND LF.BASECALCULOFUNRURAL > 0" +
        ComTerceiroBanco("PS.INSCRFEDERAL", " OR ") + ComTerceiroBanco("PSF.INSCRFEDERAL", ")") +
        pl::FilterInterval("LF.CODIGOEMPRESA", Param("pCodigoEmpresa"));
    const struct {
      std::string cond;
      const char* titulo;
    } checagens[] = {
        {" AND NOT EXISTS (SELECT 1 FROM ORGANOGRAMA O WHERE O.CODIGOEMPRESA = LF.CODIGOEMPRESA AND "
         "O.CODIGOESTAB = LF.CODIGOESTAB AND O.CLASSIFORGAN = " +
             pl::ValorParaSQL(pl::Variant(Param("pOrganograma"))) + ")",
         "Organograma Inválido para Estabelecimento Destino!"},
        {" AND NOT EXISTS (SELECT 1 FROM LOCALCONTABIL LC WHERE LC.CODIGOEMPRESA = LF.CODIGOEMPRESA AND "
         "LC.CODIGOLOCALCTB = " +
             pl::InteiroParaSQL(Inteiro("pCodigoLocalCtb")) + ")",
         "Local Contábil Inválido para Empresa Destino!"},
    };
    for (const auto& c : checagens) {
      auto ds = pl::ExecutarSQL(base + c.cond + " ORDER BY 1, 2, 3, 4",
                                pl::VarArrayOf({Data("pDataInicial"), Data("pDataFinal")}));
      if (ds->Eof()) continue;
      const pl::TnNoMsg pai = MsgTree(pl::ntMsgAviso, c.titulo);
      for (; !ds->Eof(); ds->Next())
        MsgTree(pl::ntMsgAviso,
                "Empresa: " + TextoLinha(*ds, "CODIGOEMPRESA") + " Filial: " + TextoLinha(*ds, "CODIGOESTAB") +
                    " Inscr. Federal: " + TextoLinha(*ds, "INSCRFEDERAL") +
                    " Data Lançamento Fiscal: " + TextoLinha(*ds, "DATALCTOFIS"),
                pai);
    }

    auto primeira = PessoasNaoImportadas(true);
    auto segunda = PessoasNaoImportadas(false);
    if (!primeira->Eof() || !segunda->Eof()) {
      CausasNaoImportado();
      std::set<int> mostradas;
      for (pl::TnClientDataSet* ds : {primeira.get(), segunda.get()})
        for (ds->First(); !ds->Eof(); ds->Next()) {
          if (!mostradas.insert(ds->FieldByName("CODIGOPESSOA")->AsInteger()).second) continue;
          SetarIconErro(MsgTree(pl::ntMsgErro, " Inscr. Federal: " + TextoLinha(*ds, "INSCRFEDERAL") +
                                                   " Terceiro: " + TextoLinha(*ds, "NOMEPESSOA")));
        }
    }

    auto imp = pl::ExecutarSQL(SQLLancamentos(""),
                               pl::VarArrayOf({Data("pDataFinal"), Data("pDataInicial")}));
    if (imp->Eof()) return;
    const pl::TnNoMsg pai = MsgTree(pl::ntMsgConfirmacao, "Importação de Produção Rural do Fiscal Realizado Com Sucesso!");
    for (; !imp->Eof(); imp->Next()) {
      const pl::TnNoMsg no = MsgTree(pl::ntMsgConfirmacao, "Dados Atualizados Com Sucesso!", pai);
      MsgTree(pl::ntMsgInformacao,
              "Empresa: " + TextoLinha(*imp, "CODIGOEMPRESA") + " Filial: " + TextoLinha(*imp, "CODIGOESTAB") +
                  " Data Lançamento Fiscal: " + TextoLinha(*imp, "DATALCTOFIS") +
                  " Número NF: " + TextoLinha(*imp, "NUMERONF") + " Serie NF: " + TextoLinha(*imp, "SERIENF") +
                  " Competência: " + TextoLinha(*imp, "COMPET") + " Terceiro: " + TextoLinha(*imp, "CODIGOTERC") +
                  "-" + TextoLinha(*imp, "NOMETERC") + " Inscr. Federal: " + TextoLinha(*imp, "INSCRFEDERAL"),
              no);
    }
  }

  // 4, synthetic: the checks over the range's payments, the count of the
  // persons not imported, and the payments by company, branch, provider and
  // competence.
  void NotificarSintetico() {
    const pl::Variant valores = pl::VarArrayOf({Data("pDataInicial"), Data("pDataFinal")});
    // The branches with FUNRURAL entries in the range: read once and
    // written into the payments' conditions (a look-up per payment is slow
    // on many payments).
    std::string semLancamento, comLancamento;
    {
      auto ramos = pl::ExecutarSQL(
          "SELECT DISTINCT CODIGOEMPRESA, CODIGOESTAB FROM LCTOFISENT WHERE DATALCTOFIS BETWEEN :DATAINICIAL AND "
          ":DATAFINAL AND BASECALCULOFUNRURAL > 0 AND CODIGOESTAB IS NOT NULL",
          valores);
      for (; !ramos->Eof(); ramos->Next()) {
        const std::string ramo = "(TP.CODIGOEMPRESA = " + pl::InteiroParaSQL(ramos->Fields(0)->AsInteger()) +
                                 " AND TP.CODIGOESTAB = " + pl::InteiroParaSQL(ramos->Fields(1)->AsInteger()) + ")";
        semLancamento += " AND NOT " + ramo;
        comLancamento += (comLancamento.empty() ? "" : " OR ") + ramo;
      }
      comLancamento = " AND (" + (comLancamento.empty() ? std::string("1 = 0") : comLancamento) + ")";
    }
    const std::string filtros = pl::FilterInterval("TP.CODIGOEMPRESA", Param("pCodigoEmpresa")) +
                                pl::FilterInterval("TP.CODIGOTERC", Param("pTerceiro"));
    const std::string base =
        "SELECT DISTINCT TP.CODIGOEMPRESA, %ESTAB% AS CODIGOESTAB, T.CPFTERC, TP.COMPET FROM TERCEIROPGTO TP "
        "JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC WHERE TP.COMPET BETWEEN :DATAINICIAL AND :DATAFINAL" +
        filtros;
    const struct {
      std::string estab, cond;
      const char* titulo;
    } checagens[] = {
        {"TP.CODIGOESTAB", " AND TP.CLASSIFORGAN = " + pl::ValorParaSQL(pl::Variant(Param("pOrganograma"))),
         "Organograma Inválido para Estabelecimento Destino!"},
        {"1",
         " AND EXISTS (SELECT 1 FROM LOCALCONTABIL LC WHERE LC.CODIGOEMPRESA = TP.CODIGOEMPRESA AND "
         "LC.CODIGOLOCALCTB = " +
             pl::InteiroParaSQL(Inteiro("pCodigoLocalCtb")) + ")",
         "Local Contábil Invalido para Empresa Destino!"},
    };
    for (const auto& c : checagens) {
      std::string sql = base;
      sql.replace(sql.find("%ESTAB%"), 7, c.estab);
      auto ds = pl::ExecutarSQL(sql + c.cond + semLancamento + " ORDER BY 1, 2, 3, 4", valores);
      if (ds->Eof()) continue;
      const pl::TnNoMsg pai = MsgTree(pl::ntMsgAviso, c.titulo);
      for (; !ds->Eof(); ds->Next())
        MsgTree(pl::ntMsgAviso,
                "Empresa: " + TextoLinha(*ds, "CODIGOEMPRESA") + " Filial: " + TextoLinha(*ds, "CODIGOESTAB") +
                    " Inscr. Federal: " + TextoLinha(*ds, "CPFTERC") +
                    " Data Lançamento Fiscal: " + TextoLinha(*ds, "COMPET"),
                pai);
    }

    auto naoImportadas = PessoasNaoImportadas(true);
    if (const int n = naoImportadas->RecordCount(); n > 0) {
      CausasNaoImportado();
      MsgTree(pl::ntMsgErro, "Quantidade de registros não importados: " + std::to_string(n));
    }

    auto pgtos = pl::ExecutarSQL(
        "SELECT TP.CODIGOEMPRESA, TP.CODIGOESTAB, TP.CODIGOTERC, T.NOMETERC, T.CPFTERC, TP.COMPET FROM "
        "TERCEIROPGTO TP JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC WHERE TP.COMPET BETWEEN :DATAINICIAL AND "
        ":DATAFINAL" +
            filtros + comLancamento +
            " GROUP BY TP.CODIGOEMPRESA, TP.CODIGOESTAB, TP.CODIGOTERC, T.NOMETERC, "
            "T.CPFTERC, TP.COMPET ORDER BY 1, 2, 3, 6",
        valores);
    if (pgtos->Eof()) return;
    const pl::TnNoMsg pai = MsgTree(pl::ntMsgConfirmacao, "Importação de Produção Rural do Fiscal Realizado Com Sucesso!");
    for (; !pgtos->Eof(); pgtos->Next()) {
      const pl::TnNoMsg no = MsgTree(pl::ntMsgConfirmacao, "Dados Atualizados Com Sucesso!", pai);
      MsgTree(pl::ntMsgInformacao,
              "Empresa: " + TextoLinha(*pgtos, "CODIGOEMPRESA") + " Filial: " + TextoLinha(*pgtos, "CODIGOESTAB") +
                  " Competência: " + TextoLinha(*pgtos, "COMPET") + " Terceiro: " +
                  TextoLinha(*pgtos, "CODIGOTERC") + "-" + TextoLinha(*pgtos, "NOMETERC") +
                  " Inscr. Federal: " + TextoLinha(*pgtos, "CPFTERC"),
              no);
    }
  }

  std::optional<std::string> FCondicaoRamos;  // CondicaoRamos of the run
  TnControleImpostoProcesso FControleImpostoIRRF;
  TnControleImpostoProcesso FControleImpostoGPS;
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;

  static constexpr const char* kTiposPagamento =
      "Aquisição da produção de produtor rural pessoa física ou segurado especial em geral=1;"
      "Aquisição da produção de produtor rural pessoa física ou segurado especial em geral por Entidade do PAA=2;"
      "Aquisição da produção de produtor rural pessoa física ou segurado especial em geral - Produção Isenta (Lei "
      "13.606/2018)=4;"
      "Aquisição da produção de produtor rural pessoa física ou segurado especial em geral por Ent. do PAA - "
      "Produção Isenta (Lei 13.606/2018)=5";
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "pOrganograma", .Caption = "Organograma", .Dicionario = "ClassifOrgan", .Requerid = true},
      {.Alias = "pCodigoImpostoIRRF", .Caption = "Imposto IRRF", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pVariacaoImpostoIRRF", .Caption = "Variação", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pCodigoImpostoGPS", .Caption = "Imposto GPS", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pVariacaoImpostoGPS", .Caption = "Variação", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pTipoPagamento", .Caption = "Tipo Pagamento", .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = kTiposPagamento, .Hint = "Tipo Pagamento", .Requerid = true},
      {.Alias = "pNotificarLancamento", .Caption = "Notificar Lançamento", .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Análitico=1;Sintético=2", .Requerid = true},
      {.Alias = "pIndOpcCP", .Caption = "Opção Tributação Produtor Rural", .CtrlType = pl::ntcCheckListBox,
       .CtrlNameValues = "Comercialização da produção=1;Folha de pagamento=2", .Visible = false},
      {.Alias = "pCodigoLocalCtb", .Caption = "Local Contábil", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
      {.Alias = "pTerceiro", .Caption = "Terceiro", .Dicionario = "CodigoTerc", .ConsultMultSelect = true},
      {.Alias = "pCargo", .Caption = "Cargo", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pIndOpcCP1", .Caption = "Opção Tributação Produtor Rural", .CtrlType = pl::ntcCheckListBox,
       .CtrlNameValues = "Comercialização da produção=1;Folha de pagamento=2", .Requerid = true},
  };
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportarPessoaParaTerceiro);
PL_REGISTER_CLASS(staffdesk::TnMoxDPImportarProdutorRuralFis);
