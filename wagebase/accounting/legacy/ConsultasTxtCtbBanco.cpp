// The database look-ups of the older accounting text writers. Each query is
// opened on first use and run again with new values; the tables read whole
// (chart of accounts, cost centres, histories) are read once per file.
#include <map>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

namespace {

// Keeps two kinds of state for the life of the object: open data sets that are run again at each
// call, and maps filled at first use. Rows changed in the database after a map is filled are not
// seen by the same object.
class TnConsultasBanco final : public TnConsultasTxtCtb {
 public:
  // Returns nullopt when the place has no row, which differs from a row whose name is empty.
  std::optional<std::string> NomeLocalCtb(int empresa, std::int64_t local) override {
    auto nome = Primeiro(local_, "LocalContabil01", pl::VarArrayOf({empresa, local}), "NOME");
    return nome;
  }

  // Gives 0 both when there is no relation and when the stored text is not a number, so callers
  // cannot tell the two apart.
  std::int64_t LocalCtbOutraEmp(int empresa, int outEmp) override {
    auto v = Primeiro(outEmp_,
                      "select CODIGOLOCALCTB from OUTRAEMPEMP where CODIGOEMPRESA = :pCodigoEmpresa and "
                      "CODIGOOUTEMP = :pCodigoOutEmp",
                      pl::VarArrayOf({empresa, outEmp}), "CODIGOLOCALCTB");
    return v ? pl::StrToInt64Def(*v, 0) : 0;
  }

  std::optional<std::string> NomeTabelaCtb(int codigo) override {
    return Primeiro(tabela_, "TabelaContabil04", pl::Variant(codigo), "NOME");
  }

  // Returns the pair CLASSIFCONTA, APELIDOCONTA. The whole chart of a company is loaded at its
  // first look-up, so a file with thousands of entries costs one query per company.
  std::optional<std::pair<std::string, std::string>> ContaPlano(int empresa, std::int64_t conta) override {
    auto& plano = planos_[empresa];
    // The index operator above creates an empty optional for a new company. After loading, it
    // holds a map even if the chart has no rows, so an empty chart is not queried again.
    if (!plano) {
      plano.emplace();
      pl::TTransacaoRO t;
      auto c = pl::ExecutarSQL(
          "select CONTACTB ,CLASSIFCONTA ,APELIDOCONTA FROM PLANOESPEC WHERE CODIGOEMPRESA = :pCODIGOEMPRESA ORDER "
          "BY CONTACTB",
          pl::Variant(empresa));
      for (; !c->Eof(); c->Next())
        (*plano)[c->FieldByName("CONTACTB")->AsLargeInt()] = {c->FieldByName("CLASSIFCONTA")->AsString(),
                                                              c->FieldByName("APELIDOCONTA")->AsString()};
      t.Commit();
    }
    auto it = plano->find(conta);
    if (it == plano->end()) return std::nullopt;
    return it->second;
  }

  std::optional<std::string> ClassifCentroCusto(int empresa, double codigo) override {
    if (!centros_) {
      centros_.emplace();
      pl::TTransacaoRO t;
      auto c = pl::ExecutarSQL(
          "SELECT CODIGOCENTROCUSTO ,CLASSIFCENTROCUSTO FROM CENTROCUSTO WHERE CODIGOEMPRESA = :pCODIGOEMPRESA ORDER "
          "BY CODIGOCENTROCUSTO",
          pl::Variant(empresa));
      for (; !c->Eof(); c->Next())
        (*centros_)[c->FieldByName("CODIGOCENTROCUSTO")->AsFloat()] =
            c->FieldByName("CLASSIFCENTROCUSTO")->AsString();
      t.Commit();
    }
    // The key is a double compared exactly, with no tolerance: a code must be passed just as the
    // field's AsFloat delivers it.
    auto it = centros_->find(codigo);
    if (it == centros_->end()) return std::nullopt;
    return it->second;
  }

  // Histories are not divided by company: the query has no filter and a single map serves all
  // calls.
  std::optional<std::string> DescrHistorico(int codigo) override {
    if (!historicos_) {
      historicos_.emplace();
      pl::TTransacaoRO t;
      auto c = pl::ExecutarSQL("select CODIGOHISTCTB, DESCRHISTCTB from HISTORICOCTB order by codigohistctb");
      for (; !c->Eof(); c->Next())
        (*historicos_)[c->FieldByName("CODIGOHISTCTB")->AsInteger()] = c->FieldByName("DESCRHISTCTB")->AsString();
      t.Commit();
    }
    auto it = historicos_->find(codigo);
    if (it == historicos_->end()) return std::nullopt;
    return it->second;
  }

  // Not kept: each call queries again and hands the rows to the caller, sorted by account and then
  // cost centre. Repeated pairs stay in the list.
  std::vector<TnRelacaoLogix> RelacaoLogix(int empresa) override {
    std::vector<TnRelacaoLogix> r;
    pl::TTransacaoRO t;
    auto c = pl::ExecutarSQL(
        "select r.CONTACTB ,r.CODIGOCENTROCUSTO ,r.CODIGODESTINO from RELACMOXLOGIX r  where r.CODIGOEMPRESA = "
        ":pCodigoEmpresa order by r.CONTACTB, r.CODIGOCENTROCUSTO",
        pl::Variant(empresa));
    for (; !c->Eof(); c->Next())
      r.push_back({c->FieldByName("CONTACTB")->AsLargeInt(), c->FieldByName("CODIGOCENTROCUSTO")->AsFloat(),
                   c->FieldByName("CODIGODESTINO")->AsString()});
    t.Commit();
    return r;
  }

  // Also queried at each call. An account found twice keeps the first row read, since emplace does
  // not replace an existing key; a company without rows gives an empty map.
  std::map<std::int64_t, std::int64_t> RelacaoPlanoContas(std::int64_t empresa) override {
    std::map<std::int64_t, std::int64_t> r;
    pl::TTransacaoRO t;
    auto c = pl::ExecutarSQL(
        "SELECT CONTACTB, CONTADESTINO FROM RELACMOXPLANOCONTAS WHERE CODIGOEMPRESA = :pCodigoEmpresa ORDER BY "
        "CONTACTB",
        pl::Variant(empresa));
    for (; !c->Eof(); c->Next())
      r.emplace(c->FieldByName("CONTACTB")->AsLargeInt(), c->FieldByName("CONTADESTINO")->AsLargeInt());
    t.Commit();
    return r;
  }

  // Maps each branch to its accounting branch. Several branches may share one accounting branch,
  // so the map cannot simply be inverted; InscrEstabCtb handles that direction.
  std::map<int, int> EstabCtb(int empresa) override {
    std::map<int, int> r;
    pl::TTransacaoRO t;
    auto c = pl::ExecutarSQL(
        "Select CodigoEstab,CodigoEstabCtb from CfgEstabMox where CodigoEmpresa = :pCodigoEmpresa order by "
        "CodigoEstab",
        pl::Variant(empresa));
    for (; !c->Eof(); c->Next())
      r.emplace(c->FieldByName("CODIGOESTAB")->AsInteger(), c->FieldByName("CODIGOESTABCTB")->AsInteger());
    t.Commit();
    return r;
  }

  // When several branches share the accounting branch, the ordering makes the lowest one win: with
  // branches 3 and 5 both related to 10, asking for 10 returns the registration of branch 3.
  // Without a match the result is an empty text.
  std::string InscrEstabCtb(int empresa, int estabCtb) override {
    return Primeiro(inscr_,
                    "select E.INSCRFEDERAL from ESTAB E join CFGESTABMOX C on C.CODIGOEMPRESA = E.CODIGOEMPRESA and "
                    "C.CODIGOESTAB = E.CODIGOESTAB where E.CODIGOEMPRESA = :pCodigoEmpresa and C.CODIGOESTABCTB = "
                    ":pCodigoEstabCtb order by E.CODIGOESTAB",
                    pl::VarArrayOf({empresa, estabCtb}), "INSCRFEDERAL")
        .value_or("");
  }

 private:
  // The column of the first row of the query (opened on first use, run
  // again afterwards); nullopt without rows.
  static std::optional<std::string> Primeiro(std::unique_ptr<pl::TnClientDataSet>& ds, const char* sql,
                                             const pl::Variant& valores, const char* coluna) {
    // The statement is used only when `ds` is still null; later calls send just the new values.
    // Each data set must therefore stay tied to one statement, and the values must keep the order
    // of its parameters.
    pl::TTransacaoRO t;
    if (!ds) ds = pl::ExecutarSQL(sql, valores);
    else pl::RefreshSQL(*ds, valores);
    // The text is copied out before the commit, so the result does not depend on the data set,
    // which the next call will refresh.
    std::optional<std::string> r;
    if (!ds->Eof()) r = ds->FieldByName(coluna)->AsString();
    t.Commit();
    return r;
  }

  // One data set per statement, as Primeiro requires; sharing one between two look-ups would rerun
  // the wrong query.
  std::unique_ptr<pl::TnClientDataSet> local_, outEmp_, tabela_, inscr_;
  // Outer key: the company. Inner key: the account. The optional separates a chart not yet read
  // from one read and found empty.
  std::map<int, std::optional<std::map<std::int64_t, std::pair<std::string, std::string>>>> planos_;
  std::optional<std::map<double, std::string>> centros_;
  std::optional<std::map<int, std::string>> historicos_;
};

}  // namespace

std::unique_ptr<TnConsultasTxtCtb> CriarConsultasTxtCtbBanco() { return std::make_unique<TnConsultasBanco>(); }
