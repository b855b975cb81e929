/*
 * Audits one table, named to the constructor, with a statement built at run time. Executar
 * collects the columns to verify and the primary key, checks the table and those columns against
 * the schema, and only then lets MontarSQL put the names into the text. The rows returned have at
 * least one verified column null, or are the whole selection when there is nothing to verify.
 * Those that pass the event filter get a description, are sorted by key and become findings.
 * Captions come from the data model, which the constructor checks first.
 */
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocialCadInicial.h"

#include <algorithm>
#include <memory>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DMCatalogo.h"
#include "platform/data/Params.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ControleAlteracao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/ModeloDados.h"
#include "platform/ui/Dialogos.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

const std::string Q = "\"";
const std::string kQuebra = "\r\n";

bool TabelaEhHistorico(const std::string& tabela) {
  return pl::InStrArray(tabela, {"FUNCESCALA", "FUNCSALARIO", "FUNCSEGURO", "FUNCSEGUROPROP", "FUNCSINDICATO"});
}

// The host's active company; `seNaoNumero` when it is not a number.
int EmpresaAtiva(int seNaoNumero) {
  const std::string texto = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  int r = 0;
  // The character test comes before the conversion, so a text such as 12a is refused at once; 1-2
  // passes it and is left to TryStrToInt.
  if (texto.empty() || texto.find_first_not_of("0123456789-") != std::string::npos || !pl::TryStrToInt(texto, r))
    return seNaoNumero;
  return r;
}

// A null field gives an empty text. MontarSQL calls the parameter reader of the same name as
// auditoria::Texto.
std::string Texto(const pl::TField& f) { return f.IsNull() ? std::string() : f.AsString(); }

}  // namespace

// One row of the report: its key texts and its description.
struct TnMoxAuditoriaEsocialCadInicial::TLinha {
  // Follows the column order of the primary key, and Executar finds the company by its position in
  // that order. Being texts, the values sort by character, so 10 comes before 9.
  std::vector<std::string> Chave;
  int Seq = 0;
  std::string Regras;
  std::string Descricao;
};

TnMoxAuditoriaEsocialCadInicial::TnMoxAuditoriaEsocialCadInicial(std::string ATabelaAuditoria)
    : FTabelaAuditar(std::move(ATabelaAuditoria)) {
  pl::nDMDBXDataModel().CheckModel();
}

std::string TnMoxAuditoriaEsocialCadInicial::PegarModulo(std::string_view tabela) {
  const std::string t = pl::UpperCase(tabela);
  if (pl::InStrArray(t, {"ESTAB", "ESTADO", "CONTADOR", "ORGAOEMISSOR", "SOCIO", "MUNICIPIO", "PAIS", "CNAEESTAB"}))
    return "nKiv";
  if (t == "TIPOLOGRADOURO") return "nArq";
  if (t == "DEBITOSINDICAL") return "nZor";
  return "nMox";
}

bool TnMoxAuditoriaEsocialCadInicial::VerificarTabelaExcecao(std::string_view tabela) {
  return pl::eSocialMox().TabelaDeAgendamento(tabela) || pl::eSocialMox().TabelaAssociativa(tabela);
}

std::string TnMoxAuditoriaEsocialCadInicial::Descricao() const {
  // Without an entry in the model the bare table name is returned. In internal use this getter can
  // also open a warning dialog, except for the tables that VerificarTabelaExcecao accepts.
  if (const pl::TnpqTable* t = pl::nDMDBXDataModel().Schema().TableByName(FTabelaAuditar)) return t->GetCaption();
  if (pl::EhUsoInterno() && !VerificarTabelaExcecao(FTabelaAuditar))
    pl::nMessageDlg("Tabela " + FTabelaAuditar + " não está presente no DataModelTovaris", pl::mtWarning, {"OK"});
  return FTabelaAuditar;
}

std::string TnMoxAuditoriaEsocialCadInicial::Cadastro() const {
  // FuncSalario gives TnMoxDMFuncSalario, and DebitoSindical gives TnZorDMDebitoSindicalEmpresa.
  // The table name keeps the spelling given to the constructor.
  return "T" + PegarModulo(FTabelaAuditar) + "DM" + FTabelaAuditar +
         (pl::UpperCase(FTabelaAuditar) == "DEBITOSINDICAL" ? "Empresa" : "");
}

std::string TnMoxAuditoriaEsocialCadInicial::PegarDescricaoCampo(std::string_view tabela, std::string_view campo) {
  const pl::TnpqTable* t = pl::nDMDBXDataModel().Schema().TableByName(tabela);
  // An unknown table or field gives an empty caption, so the report still gets its line.
  if (t == nullptr) return {};
  const pl::TnpqField* f = t->FieldByName(campo);
  return f == nullptr ? std::string() : f->GetCaption();
}

// The columns under change control of the table, sorted; failing those,
// the fields of its registration module.
std::vector<std::string> TnMoxAuditoriaEsocialCadInicial::ConfigurarListaCampos() const {
  const std::string tabela = pl::UpperCase(FTabelaAuditar);
  std::set<std::string> campos;
  for (const pl::TnCampoControle& c : pl::TnEstruturaHistoricoEscrituracaoDigital::PegarCamposControleAlteracao())
    if (c.Tabela == tabela) campos.insert(pl::UpperCase(c.Campo));
  if (campos.empty()) {
    // The registration module serves only for its field list; any failure
    // to create it leaves the list empty.
    pl::TnComponent* dm = nullptr;
    try {
      if (pl::ClasseRegistrada(Cadastro())) {
        dm = pl::CriarDMNovo(Cadastro());
        if (pl::TnDMCatalogo* cat = pl::ModuloCatalogoDe(dm)) {
          cat->AbrirDados();
          for (int i = 0; i < cat->DataSet().FieldCount(); ++i)
            campos.insert(pl::UpperCase(cat->DataSet().Fields(i)->FieldName()));
        }
      }
    } catch (const std::exception&) {
      // A failure halfway may have left some fields in the set, and a partial list would pass for
      // a complete one. An empty list makes MontarSQL drop the null test and take the whole
      // selection.
      campos.clear();
    }
    // Placed after the catch so that a module whose opening failed is destroyed too.
    if (dm != nullptr) pl::DestruirDMDefinitivo(dm);
  }
  return {campos.begin(), campos.end()};
}

std::string TnMoxAuditoriaEsocialCadInicial::MontarSQL(const std::vector<std::string>& verificar,
                                                       const std::vector<std::string>& chave,
                                                       const pl::TParams& AParams) const {
  const std::string tabela = pl::UpperCase(FTabelaAuditar);
  // Column list: keys, then verified columns; a name already listed is not
  // repeated (the result would hold two columns of one name).
  std::vector<std::string> colunas;
  auto listar = [&colunas](const std::string& c) {
    if (std::find(colunas.begin(), colunas.end(), c) == colunas.end()) colunas.push_back(c);
  };
  for (const std::string& c : chave) listar("P." + c);
  for (const std::string& c : verificar) listar("P." + c);
  auto tem = [&colunas](const std::string& c) {
    return std::find(colunas.begin(), colunas.end(), "P." + c) != colunas.end();
  };
  std::string W;
  for (const std::string& c : verificar) W += "or P." + c + " is null ";
  // With CEP and CPF, W holds "or P.CEP is null or P.CPF is null ", and cutting two characters
  // removes the leading or. The brackets added next make the filters that follow with AND apply to
  // each OR branch. With nothing to verify, 1=1 holds for every row.
  W = W.empty() ? " 1=1 " : W.substr(2);
  W = "( " + W + ") ";
  std::string J;
  const pl::TDateTime limite = Data(AParams, "pDataLimiteDemitidos");
  if (tem("CODIGOEMPRESA"))
    W += pl::FilterInterval("P.CodigoEmpresa", pl::Trim(Empresas(AParams)), pl::tiNumeric, 0, true, 0);
  // E is the contract's FuncLocal row in force at pCompetFin, so the branch filter goes by the
  // place held then. The join is inner: a contract without such a row by that date is left out
  // even when no branch is chosen.
  if (tem("CODIGOFUNCCONTR")) {
    W += pl::FilterInterval("E.CodigoEstab", pl::Trim(auditoria::Texto(AParams, "pFiliais")), pl::tiNumeric, 0, true, 0);
    J += "join FuncLocal E on E.CodigoEmpresa = P.CodigoEmpresa and E.CodigoFuncContr = P.CodigoFuncContr "
         "and E.DataTransf = (select max(X.DataTransf) from FuncLocal X where X.CodigoEmpresa = P.CodigoEmpresa "
         "and X.CodigoFuncContr = P.CodigoFuncContr and X.DataTransf <= :pCompetFin) "
         "join FuncContrato FCT  on FCT.CodigoEmpresa = P.CodigoEmpresa and FCT.CodigoFuncContr = P.CodigoFuncContr ";
    // Without a limit date every contract counts.
    if (limite > 0) W += " and (FCT.DataDem is null or FCT.DataDem >= :pDataLimiteDemitidos) ";
  }
  if (TabelaEhHistorico(tabela)) {
    // Only the row in force at the end of the period.
    for (const char* d : {"DATAINICIAL", "DATA", "DATAOPCAO"}) {
      if (!tem(d)) continue;
      const std::string D = d;
      J += " join " + tabela + " L on L.CodigoEmpresa = P.CodigoEmpresa and L.CodigoFuncContr = P.CodigoFuncContr "
           "and L." + D + " = (select max(Y." + D + ") from " + tabela + " Y where Y.CodigoEmpresa = P.CodigoEmpresa "
           "and Y.CodigoFuncContr = P.CodigoFuncContr and Y." + D + " <= :pCompetFin) ";
      W += " AND P." + D + " = L." + D;
      // One date column is enough, the first one found in the listed order; a second pass would
      // join the alias L twice.
      break;
    }
  }
  std::string extras;
  if (tabela == "FUNCPESSOA") {
    // Persons of the active company only, whatever the run's selection.
    J += " join (select CodigoEmpresa, CodigoFuncPessoa, DataDem from funccontrato) FC on FC.CodigoFuncPessoa = "
         "P.CodigoFuncPessoa and FC.CodigoEmpresa = " +
         std::to_string(EmpresaAtiva(0)) +
         " left join (select CODIGOFUNCPESSOA, max(DATA) as DATA from ESOCIALQUALIF group by CODIGOFUNCPESSOA) ES "
         "on ES.CODIGOFUNCPESSOA = P.CODIGOFUNCPESSOA "
         "left join (select CODIGOFUNCPESSOA, DATA, STATUS from ESOCIALQUALIF) ESQ "
         "on ESQ.CODIGOFUNCPESSOA = P.CODIGOFUNCPESSOA and ESQ.DATA = ES.DATA ";
    // Executar reads NOMEFUNC from the row, so it must be in the result even when it is not
    // verified. The test avoids two columns of one name.
    for (const char* c : {"NOMEFUNC", "CODIGOORGAOEMISSORRG", "SIGLAESTADORG"})
      if (!tem(c)) extras += ", P." + std::string(c);
    if (limite > 0) W += " and (FC.DataDem is null or FC.DataDem >= :pDataLimiteDemitidos) ";
  }
  if (tabela == "FUNCCONTRATO") {
    J += "join FuncPessoa FP on P.CodigoFuncPessoa = Fp.CodigoFuncPessoa ";
    extras += ", FP.NomeFunc ";
  }
  std::string C;
  for (const std::string& c : colunas) C += ", " + c;
  C = C.substr(1) + extras;
  // Distinct matters where a join multiplies rows: a person with two contracts in the active
  // company would otherwise appear twice.
  return "Select Distinct " + C + " from  " + tabela + " P  " + J + " where " + W;
}

void TnMoxAuditoriaEsocialCadInicial::Executar(const pl::TParams& AParams) {
  const std::string tabela = pl::UpperCase(FTabelaAuditar);
  // Table and column names come from the catalogues: only those the
  // database's schema creates are taken into a statement.
  if (!pl::TabelaDoSchema(tabela)) throw pl::Exception("Tabela " + FTabelaAuditar + " não existe no banco de dados.");
  const std::vector<std::string> verificar = ConfigurarListaCampos();
  // Emptied first so that a second run on the same object does not hold the rule twice. The rule
  // names EVENTO, and the report prints it for that table alone.
  FCamposFiltrar.clear();
  FCamposFiltrar.push_back({"EVENTO", "CODIGOEVENTO", "<", pl::Variant(5000)});
  std::vector<std::string> chave;
  for (const std::string& c : pl::StrToStrArray(pl::PegarChavePrimaria(tabela), ","))
    if (!pl::Trim(c).empty()) chave.push_back(pl::UpperCase(pl::Trim(c)));
  // &verificar points to a const vector and &chave does not; the cast gives both elements the
  // single type the list needs.
  for (const std::vector<std::string>* lista : {&verificar, static_cast<const std::vector<std::string>*>(&chave)})
    for (const std::string& c : *lista)
      if (!pl::ColunaDoSchema(tabela, c))
        throw pl::Exception("Coluna " + c + " não existe na tabela " + FTabelaAuditar + ".");

  // :pCompetFin and :pDataLimiteDemitidos in the statement bear the names of entries in AParams,
  // which is passed whole for that reason.
  auto FCurAuditoria = pl::ExecutarSQL(MontarSQL(verificar, chave, AParams), AParams, true, false, -1, {}, nullptr, true);

  // The report rows, in key order.
  std::vector<TLinha> linhas;
  pl::TnClientDataSet& ds = *FCurAuditoria;
  auto caption = [&tabela](std::string_view campo) { return PegarDescricaoCampo(tabela, campo); };
  for (; !ds.Eof(); ds.Next()) {
    if (!pl::TnControleFiltro::TestarDataSet(tabela, ds, FCamposFiltrar)) continue;
    std::string D = " Resultado do Registro:", R;
    // With the caption Contrato, code 25 and name X, this adds "Contrato=25-X" in quotes. Both
    // columns must be in the result.
    auto identificar = [&](const char* codigo, const char* nome) {
      D += " " + Q + caption(codigo) + "=" + Texto(*ds.FieldByName(codigo)) + "-" + Texto(*ds.FieldByName(nome)) +
           " " + Q;
    };
    if (tabela == "FUNCPESSOA") {
      identificar("CODIGOFUNCPESSOA", "NOMEFUNC");
    } else if (tabela == "FUNCCONTRATO") {
      identificar("CODIGOFUNCCONTR", "NOMEFUNC");
    } else if (tabela == "TERCEIRO") {
      identificar("CODIGOTERC", "NOMETERC");
    } else {
      for (const std::string& c : chave) D += " " + Q + caption(c) + "=" + Texto(*ds.FieldByName(c)) + Q;
    }
    bool primeiro = true;
    // Goes over every column returned, so a null extra column such as SIGLAESTADORG is listed too,
    // even when it is not what selected the row.
    for (int i = 0; i < ds.FieldCount(); ++i) {
      const pl::TField* f = ds.Fields(i);
      if (!f->IsNull()) continue;
      if (primeiro) D += kQuebra + "Campos nulos: " + kQuebra;
      primeiro = false;
      D += caption(f->FieldName()) + kQuebra;
    }
    primeiro = true;
    for (const pl::TnCampoFiltrar& r : FCamposFiltrar) {
      if (!pl::SameText(r.Tabela, tabela) || r.Operador == "OR") continue;
      const std::string V = r.Valor.IsNull() ? "null" : pl::nVarToStr(r.Valor, ";");
      const std::string cap = PegarDescricaoCampo(r.Tabela, r.Campo);
      R += Q + cap + Q + " : " + r.Operador + " (" + V + ");" + kQuebra;
      if (primeiro) D += kQuebra + "Filtros : " + kQuebra;
      primeiro = false;
      if (r.Passou) D += Q + cap + Q + " " + r.Operador + " (" + V + "): " + "OK" + ";" + kQuebra;
    }
    TLinha l;
    for (const std::string& c : chave) l.Chave.push_back(Texto(*ds.FieldByName(c)));
    l.Seq = ds.RecNo();
    l.Regras = R;
    l.Descricao = D;
    linhas.push_back(std::move(l));
  }
  // Indexed on the key columns, held as texts.
  std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) { return a.Chave < b.Chave; });

  const int ativa = EmpresaAtiva(-1);
  const auto posEmpresa = std::find(chave.begin(), chave.end(), "CODIGOEMPRESA");
  FResultados.clear();
  for (const TLinha& l : linhas) {
    int empresa = ativa;
    // A table without CODIGOEMPRESA in its key has its findings filed under the active company, or
    // under -1 when that is not a number. A key text that does not convert becomes company 0.
    if (posEmpresa != chave.end())
      empresa = pl::StrToIntDef(l.Chave[static_cast<std::size_t>(posEmpresa - chave.begin())], 0);
    TnVariantArray valores;
    for (const std::string& v : l.Chave) valores.emplace_back(v);
    AddResultado(empresa, 0, l.Descricao, std::move(valores));
  }
}
