/*
 * Asks a web service for an access token and then for the occupation list, and writes that list to
 * table CBO as one upsert per occupation. Request leaves the parsed list in FJSON and Response
 * hands out a copy of it, so Request has to come first. Salvar works on the document it is given
 * and shares no state with the request. Failures of the calls and of the save leave as
 * pl::Exception, with a Portuguese prefix before the cause.
 */
#include "staffdesk/exports-imports/imports/nAtualizacaoCBO.h"

#include <algorithm>
#include <optional>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"

namespace staffdesk {

namespace {

const char* const kErroConexao = "Erro ao conectar com o Orbex Tovaris (Cbo)!";

// A member read without regard to case; null when missing.
const nlohmann::json* Membro(const nlohmann::json& o, std::string_view nome) {
  // A list element that is no object, such as a plain string, ends here as null, so Salvar skips
  // it instead of failing.
  if (!o.is_object()) return nullptr;
  for (auto it = o.begin(); it != o.end(); ++it)
    if (pl::SameText(it.key(), nome)) return &it.value();
  return nullptr;
}

// A member as trimmed text; nothing when missing or null.
std::optional<std::string> Texto(const nlohmann::json& o, std::string_view nome) {
  const nlohmann::json* v = Membro(o, nome);
  if (v == nullptr || v->is_null()) return std::nullopt;
  // A number is turned into its digits, so {"CODIGO": 212405} and {"CODIGO": "212405"} both give
  // the text 212405.
  return pl::Trim(v->is_string() ? v->get<std::string>() : v->dump());
}

}  // namespace

TnAtualizacaoCBORequest::TnAtualizacaoCBORequest(std::string servico)
    : FServico(std::move(servico)), FHTTP(std::make_unique<pl::TnHTTP>("application/json")) {}

IAtualizacaoCBORequest& TnAtualizacaoCBORequest::Request() {
  std::string resposta;
  try {
    const std::string token = FHTTP->GetHttpOrHttps(FServico + "/api/v1/conta/acesso", true, false,
                                                    "application/json; charset=utf-8", false, "");
    // With exceptions switched off, a text that does not parse comes back as a discarded value and
    // must be tested before use.
    const nlohmann::json doc = nlohmann::json::parse(token, nullptr, false);
    // An error page instead of the token: nothing can be asked with it.
    if (doc.is_discarded()) throw pl::Exception("A resposta do serviço de acesso não é JSON.");
    const std::optional<std::string> valor = Texto(doc, "data");
    std::string t = valor.value_or("");
    t.erase(std::remove(t.begin(), t.end(), '"'), t.end());
    FHTTP->SetAutorizacao(t);
    resposta = FHTTP->GetHttpOrHttps(FServico + "/api/v1/Cbo");
  } catch (const std::exception& e) {
    throw pl::Exception(std::string(kErroConexao) + "\r\n" + e.what());
  }
  resposta = pl::Trim(resposta);
  // An empty body becomes an empty list. FJSON is then not null, so Response does not raise and
  // Salvar answers 0.
  if (resposta.empty()) resposta = "[]";
  nlohmann::json lista = nlohmann::json::parse(resposta, nullptr, false);
  if (lista.is_discarded())
    throw pl::Exception(std::string(kErroConexao) + "\r\nA resposta do serviço de CBO não é JSON.");
  // Assigned only after a good parse: a failed call leaves the earlier content of FJSON as it was.
  FJSON = std::move(lista);
  return *this;
}

nlohmann::json TnAtualizacaoCBORequest::Response() {
  if (FJSON.is_null()) throw pl::Exception("Chamar método 'Request' antes de 'Response'!");
  return FJSON;
}

int TnAtualizacaoCBOSalvar::Salvar(const nlohmann::json& documento) {
  // An empty object stands for an empty answer.
  if (documento.is_null() || (documento.is_object() && documento.empty())) return 0;
  if (!documento.is_array()) throw pl::Exception("A resposta do serviço de CBO não é uma lista de ocupações.");
  pl::TnDMConexao* con = pl::nDMConexao();
  if (con == nullptr) throw pl::Exception("Sem conexão com o banco de dados.");
  // The database type picks the form of the upsert. The MERGE source is a COUNT without GROUP BY,
  // which yields exactly one row even while CBO is empty, so the NOT MATCHED branch can still
  // insert.
  const bool pg = con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  // Values are bound, never pasted into the statement.
  const char* const sql =
      pg ? "INSERT INTO CBO (CBO, DESCRCBO) VALUES (:CBO, :DESCRCBO) ON CONFLICT (CBO) DO UPDATE SET DESCRCBO = "
           "EXCLUDED.DESCRCBO"
         : "MERGE INTO CBO C USING (SELECT COUNT(CC.CBO) AS CBO FROM CBO CC) C_TEMP ON (C.CBO = :CBO) WHEN MATCHED "
           "THEN UPDATE SET DESCRCBO = :DESCRCBO WHEN NOT MATCHED THEN INSERT (CBO, DESCRCBO) VALUES (:CBO, :DESCRCBO)";
  try {
    pl::TBlockCommand bloco(con, con->PegarTipoCon(), 5000);
    bloco.LimparCommands();
    for (const auto& item : documento) {
      // An item that is an empty object, or without code or title, is skipped.
      const std::optional<std::string> codigo = Texto(item, "CODIGO");
      const std::optional<std::string> titulo = Texto(item, "TITULO");
      if (!codigo || !titulo) continue;
      try {
        // The two values follow the order in which :CBO and :DESCRCBO first appear, in both
        // statements.
        bloco.AddCommand(sql, pl::VarArrayOf({pl::Variant(*codigo), pl::Variant(*titulo)}));
      } catch (const std::exception& e) {
        throw pl::Exception("Erro ao montar comandos:  Codigo: " + *codigo + " Descrição: " + *titulo + " | " +
                            e.what());
      }
    }
    const int n = bloco.Count();
    bloco.ExecutarComTransacao();
    return n;
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Erro ao salvar os dados de integração de CBO do Orbex Tovaris (Cbo) ") +
                        e.what());
  }
}

}  // namespace staffdesk
