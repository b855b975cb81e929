// 930: the groups of a person's general registration that were started and
// left incomplete, one finding per contract of the audited companies.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocial.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

struct TCampoTestado {
  // Looked up in the query's result by its bare name, so it must also appear, with the prefix FP.,
  // in the group's Colunas.
  const char* Campo;
  const char* Rotulo;
  const char* SoComCampo = nullptr;  // tested only when this column is filled
};

// One group of personal data: its columns, the condition that selects the
// persons who started it, and the fields reported when null.
struct TGrupoDados {
  const char* Titulo;
  const char* Colunas;
  // Held as a bare pointer, so the text behind it must outlive the table: literals do, while a
  // condition built at run time needs static storage.
  const char* Condicao;
  std::vector<TCampoTestado> Testados;
};

// Any of `cols` filled (`preenchido`) or null.
std::string Algum(const std::vector<const char*>& cols, bool preenchido) {
  // Example: CEP and UFCNH with true give (FP.CEP IS NOT NULL OR FP.UFCNH IS NOT NULL). The
  // brackets let callers join two results with AND. cols must not be empty, as () is no valid
  // condition.
  std::string r;
  for (const char* c : cols) r += std::string(r.empty() ? "" : " OR ") + "FP." + c + (preenchido ? " IS NOT NULL" : " IS NULL");
  return "(" + r + ")";
}

const std::vector<TGrupoDados>& Grupos() {
  // One column filled and one null means started and incomplete: a person with only CNHFUNC passes
  // both halves, one with all seven columns null fails the first, and one with all seven filled
  // fails the second. The string is static because the table below keeps just its c_str() pointer.
  static const std::string cnh = Algum({"CNHFUNC", "CODIGOORGAOEMISSORCNH", "CATEGCNH", "EXPEDICAOCNH", "VALIDCNH",
                                        "UFCNH", "PRIMHABCNH"},
                                       true) +
                                 " AND " +
                                 Algum({"CNHFUNC", "CODIGOORGAOEMISSORCNH", "CATEGCNH", "EXPEDICAOCNH", "VALIDCNH",
                                        "UFCNH", "PRIMHABCNH"},
                                       false);
  static const std::vector<const char*> estrangeiro = {"DATACHEGADA", "TIPOVISTO",    "CASADOBR",
                                                       "FILHOSBR",    "EXPEDICAORNE", "CARTRNE",
                                                       "CODIGOORGAOEMISSORRNE"};
  // The same two halves as for the licence, limited to nationalities other than 10 and 15; static
  // for the same reason.
  static const std::string est = "FP.NACIONALIDADE IS NOT NULL AND FP.NACIONALIDADE NOT IN (10, 15) AND " +
                                 Algum(estrangeiro, true) + " AND " + Algum(estrangeiro, false);
  // The address columns are this schema's CODIGOTIPOLOGR, ENDERECO and CEP.
  static const std::vector<TGrupoDados> g = {
      {"Dados Faltante Brasileiro Nascido No Exterior", "FP.NACIONALIDADE, FP.PAISORIGEM",
       "FP.NACIONALIDADE = 15 AND FP.PAISORIGEM IS NULL",
       {{"NACIONALIDADE", "Nacionalidade"}, {"PAISORIGEM", "Pais Origem"}}},
      {"Dados Faltante de CNH",
       "FP.CNHFUNC, FP.CODIGOORGAOEMISSORCNH, FP.CATEGCNH, FP.EXPEDICAOCNH, FP.VALIDCNH, FP.UFCNH, FP.PRIMHABCNH",
       cnh.c_str(),
       {{"CNHFUNC", "Número CNH"},
        {"CODIGOORGAOEMISSORCNH", "Orgão Emissor CNH"},
        {"CATEGCNH", "Categoria CNH"},
        {"VALIDCNH", "Validade CNH"},
        {"UFCNH", "UF de Emissão da CNH"}}},
      {"Dados Faltante de Conselho", "FP.CODIGOCONSELHO, FP.NUMEROREGIST, FP.VALIDADEREGIST, FP.DATAREGIST",
       "FP.CODIGOCONSELHO IS NOT NULL AND FP.CODIGOCONSELHO <> 0 AND (FP.NUMEROREGIST IS NULL OR "
       "FP.VALIDADEREGIST IS NULL OR FP.DATAREGIST IS NULL)",
       {{"NUMEROREGIST", "Número Registro"}}},
      {"Dados Faltante de Endereço",
       "FP.CODIGOTIPOLOGR, FP.ENDERECO, FP.NUMEROENDER, FP.SIGLAESTADO, FP.CODIGOMUNIC, FP.CEP",
       "(FP.CODIGOTIPOLOGR IS NULL OR FP.ENDERECO IS NULL OR FP.NUMEROENDER IS NULL OR FP.SIGLAESTADO IS NULL OR "
       "FP.CODIGOMUNIC IS NULL OR FP.CEP IS NULL)",
       {{"CODIGOTIPOLOGR", "Tipo Logradouro"},
        {"ENDERECO", "Endereço"},
        {"NUMEROENDER", "Número"},
        {"SIGLAESTADO", "Estado"},
        {"CODIGOMUNIC", "Município"},
        {"CEP", "Cep"}}},
      {"Dados Faltante de Estrangeiro",
       "FP.NACIONALIDADE, FP.DATACHEGADA, FP.TIPOVISTO, FP.CASADOBR, FP.FILHOSBR, FP.VALIDRNE, FP.EXPEDICAORNE, "
       "FP.CARTRNE, FP.CODIGOORGAOEMISSORRNE",
       est.c_str(),
       {{"NACIONALIDADE", "Nacionalidade"},
        {"DATACHEGADA", "Data Chegada"},
        {"TIPOVISTO", "Tipo Visto"},
        {"CASADOBR", "Casado(a) com Brasileiro(a)"},
        {"FILHOSBR", "Filhos Brasileiros"},
        {"CARTRNE", "Número Carteira RNE"},
        {"CODIGOORGAOEMISSORRNE", "Orgão Emissor RNE"}}},
      {"Dados Faltante Naturalizado Brasileiro", "FP.NACIONALIDADE, FP.PORTNATNUMERO, FP.PORTNATDATA, FP.DATANATURAL",
       "FP.NACIONALIDADE = 20 AND (FP.PORTNATNUMERO IS NULL OR FP.PORTNATDATA IS NULL OR FP.DATANATURAL IS NULL)",
       {{"NACIONALIDADE", "Nacionalidade"},
        {"PORTNATNUMERO", "Número Portaria"},
        {"PORTNATDATA", "Data Portaria"},
        {"DATANATURAL", "Data Naturalização"}}},
      {"Dados Faltante de RG", "FP.CODIGOORGAOEMISSORRG, FP.SIGLAESTADORG", "FP.NUMERORG IS NOT NULL",
       {{"CODIGOORGAOEMISSORRG", "Órgão Emissor RG"},
        {"SIGLAESTADORG", "Sigla Estado Emissor RG", "CODIGOORGAOEMISSORRG"}}},
      {"Dados Faltante de RIC",
       "FP.RICNUMERO, FP.CODIGOORGAOEMISSORRIC, FP.RICSIGLAESTADO, FP.RICMUNIC, FP.RICDATAEXPED",
       "FP.RICNUMERO IS NOT NULL AND (FP.CODIGOORGAOEMISSORRIC IS NULL OR FP.RICSIGLAESTADO IS NULL OR "
       "FP.RICMUNIC IS NULL OR FP.RICDATAEXPED IS NULL)",
       {{"CODIGOORGAOEMISSORRIC", "Órgão Emissor RIC"}}},
  };
  return g;
}

using TChave = std::tuple<int, int, int>;  // company, contract, person

void ColocarVirgulaRelacaoCampos(std::string& lista, const char* nome) {
  // The separator goes before each name but the first, so Estado followed by Cep gives two lines
  // with a comma after Estado and none at the end.
  lista += lista.empty() ? std::string(nome) : ",\r\n\t\t" + std::string(nome);
}

}  // namespace

void TnMoxAuditoriaCadastroGeralDados::Executar(const pl::TParams& AParams) {
  // The company condition stands alone after WHERE; contracts dismissed
  // before the limit date are left out.
  const std::string empresas = FiltroEmpresaSelecionada("FC.CODIGOEMPRESA", AParams, false);
  std::string demitidos;
  const pl::TDateTime limite = Data(AParams, "pDataLimiteDemitidos");
  // Zero means no limit date, and every contract stays in. With 01/01/2023, a dismissal on
  // 31/12/2022 drops the contract, while one on 01/01/2023, or none at all, keeps it.
  if (limite > 0)
    demitidos = " AND ((FC.DATADEM IS NULL) OR (FC.DATADEM >= " +
                pl::ValorParaSQL(pl::Variant::FromDate(limite), pl::kTipoCampoData) + "))";
  // Shared by the contract list and each group query, so that both work on the same selection of
  // contracts.
  const std::string fromWhere = " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
                                " WHERE " + empresas + " " + demitidos + " ";
  // These four columns come first in each statement and the groups append theirs after them, so
  // ORDER BY 1, 2, 3, 4 keeps its meaning throughout.
  const std::string chave = "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.CODIGOFUNCPESSOA, FP.NOMEFUNC";
  auto CursorDados = pl::ExecutarSQL(chave + fromWhere + " ORDER BY 1, 2, 3, 4");
  // Per group, the texts of the fields missing in each row of a contract.
  std::vector<std::map<TChave, std::vector<std::string>>> faltantes(Grupos().size());
  for (std::size_t g = 0; g < Grupos().size(); ++g) {
    const TGrupoDados& grupo = Grupos()[g];
    // The brackets around the group's condition keep an OR inside it from undoing the company and
    // dismissal filters before it.
    auto cur = pl::ExecutarSQL(chave + ", " + grupo.Colunas + fromWhere + " AND (" + grupo.Condicao +
                               ") ORDER BY 1, 2, 3, 4");
    for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
      std::string lista;
      for (const TCampoTestado& t : grupo.Testados) {
        // Needed for the RG state: its group selects the persons with an RG number, and the state
        // is tested only when the issuer is filled. With both null, the finding names the issuer
        // alone.
        if (t.SoComCampo != nullptr && ds.FieldByName(t.SoComCampo)->IsNull()) continue;
        if (ds.FieldByName(t.Campo)->IsNull()) ColocarVirgulaRelacaoCampos(lista, t.Rotulo);
      }
      faltantes[g][{Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR"), Int(ds, "CODIGOFUNCPESSOA")}].push_back(
          lista);
    }
  }
  // Emptied only after the last query, so an exception in one of them leaves the earlier findings
  // in place.
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *CursorDados; !ds.Eof(); ds.Next()) {
    const TChave k{Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR"), Int(ds, "CODIGOFUNCPESSOA")};
    std::string mensagem;
    bool achou = false;
    for (std::size_t g = 0; g < Grupos().size(); ++g) {
      // The tuple must be built from the same three columns as in the group loop. A contract
      // without an entry was not selected by that group's condition.
      const auto it = faltantes[g].find(k);
      if (it == faltantes[g].end()) continue;
      std::string lista;
      for (const std::string& l : it->second)
        if (!l.empty()) lista += lista.empty() ? l : ",\r\n\t\t" + l;
      // A group can select a row whose null columns are not among those tested, such as a licence
      // lacking only PRIMHABCNH. Its list is empty, and without this test the message would carry
      // a title with nothing under it.
      if (lista.empty()) continue;
      mensagem += "\r\n\t" + std::string(Grupos()[g].Titulo) + "\r\n\t\t" + lista + ".";
      achou = true;
    }
    if (!achou) continue;
    // The key is the person's code alone, so two contracts of one person give two findings with
    // the same key.
    AddResultado(std::get<0>(k), 0,
                 "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - " + "Cadastro Geral: " + Str(ds, "CODIGOFUNCPESSOA") +
                     " - " + Str(ds, "NOMEFUNC") + mensagem,
                 {pl::Variant(std::get<2>(k))});
  }
}
