// TneSocialUtil: events, registration numbers, transaction chains and the
// phasing check of a company selection.
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"

namespace pl {

// Keeps the digits and needs exactly four of them: S-1010 gives 1010 and passes, S-1200 is above
// the range. Any other digit count becomes 0, which also keeps std::stoi away from an empty text.
bool TneSocialUtil::EhEventoTabela(std::string_view evento) {
  std::string d;
  for (char c : evento)
    if (c >= '0' && c <= '9') d += c;
  const int n = d.size() == 4 ? std::stoi(d) : 0;
  return n >= 1000 && n <= 1080;
}

bool TneSocialUtil::EhLeiauteSimplicado01_00_00(int empresa) {
  return EhLeiauteSimplificado(eSocialMox().VersaoLeiauteEmpresaCache(empresa));
}

bool TneSocialUtil::EsocialEmpresaKivBaixaCnpj(int) { return false; }

bool TneSocialUtil::ExisteMatriculaeSocial(int empresa, std::string_view matricula, int contratoIgnorar) {
  const std::string m = Trim(matricula);
  // A blank number is never reported as in use, so contracts without one do not clash with each
  // other.
  if (m.empty()) return false;
  // contratoIgnorar lets a contract be checked without finding its own row. The same exclusion
  // applies to the preliminary registrations queried below.
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND MATRICULAESOCIAL = :M AND CODIGOFUNCCONTR <> "
      ":C",
      VarArrayOf({empresa, m, contratoIgnorar}));
  if (ds->Fields(0)->AsInteger() > 0) return true;
  auto pre = ExecutarSQL(
      "SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = :E AND MATRICULAESOCIAL = :M AND "
      "CODIGOFUNCCONTR <> :C",
      VarArrayOf({empresa, m, contratoIgnorar}));
  return pre->Fields(0)->AsInteger() > 0;
}

std::string TneSocialUtil::PegarNomeEvento(TneSocialEvento evento) { return TneSocialEventoEnum::GetName(evento); }

// The pl:: prefix selects the free function. Without it the name would resolve to this method,
// which would call itself without end; the next two methods depend on the prefix in the same way.
std::string TneSocialUtil::PegarCPF(int empresa, int contrato) { return pl::PegarCPF(empresa, contrato); }

std::string TneSocialUtil::PegarMatriculaeSocial(int empresa, int contrato, std::string_view cpf) {
  return pl::PegarMatriculaeSocial(empresa, contrato, cpf);
}

std::string TneSocialUtil::PegarTabelaeSocialDados(std::string_view evento) {
  return pl::PegarTabelaeSocialDados(evento);
}

// Follows the chain one link per query, taking the highest code when several transactions rectify
// the same one. If 12 and 15 rectify 10, and 20 rectifies 15, the path is 10, 15, 20, and 20 is
// returned.
std::int64_t TneSocialUtil::BuscarUltimaTransacaoRetificada(int empresa, std::int64_t transacao) {
  std::int64_t atual = transacao;
  // A chain is short; the bound only guards against a loop in damaged data.
  for (int passo = 0; passo < 1000; ++passo) {
    auto ds = ExecutarSQL(
        "SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
        "CODIGOESOCIALTRANSACAORETIF = :C AND STATUS IN (7, 8, 15)",
        VarArrayOf({empresa, static_cast<long long>(atual)}));
    if (ds->Fields(0)->IsNull()) return atual;
    const std::int64_t proxima = ds->Fields(0)->AsLargeInt();
    // A transaction recorded as rectifying itself stops here. A longer loop runs until the step
    // bound and returns whichever transaction was reached.
    if (proxima == atual) return atual;
    atual = proxima;
  }
  return atual;
}

void TneSocialUtil::ExcluirTransacao(int empresa, std::int64_t transacao) {
  auto ds = ExecutarSQL(
      "SELECT EVENTO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      VarArrayOf({empresa, static_cast<long long>(transacao)}));
  // An unknown transaction is ignored without an error.
  if (ds->IsEmpty()) return;
  const int status = ds->FieldByName("STATUS")->AsInteger();
  // Tested before the first DELETE, so a refused transaction keeps all its rows.
  if (status != 0 && status != 1 && status != 3 && status != 6)
    throw Exception("A transação " + std::to_string(transacao) +
                    " já foi enviada ao eSocial e não pode ser excluída.");
  const std::string evento = Trim(ds->FieldByName("EVENTO")->AsString());
  const Variant chave = VarArrayOf({empresa, static_cast<long long>(transacao)});
  TTransacao t;
  std::vector<std::string> tabelas = {"ESOCIALXML", "ESOCIALTRANSACAORETORNO"};
  // The data table depends on the event, so it joins the list only for a six-character name
  // starting with "S-", such as S-2190.
  if (evento.size() == 6 && evento.rfind("S-", 0) == 0) tabelas.push_back(pl::PegarTabelaeSocialDados(evento));
  // Only tables found in this list of those having both key columns receive a DELETE, so one that
  // is absent from the database is skipped rather than making the statement fail.
  const std::vector<std::string> existentes = TabelasComColunas({"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO"});
  for (const std::string& tabela : tabelas)
    for (const std::string& e : existentes)
      if (e == tabela)
        ExecutarSQLDireto("DELETE FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                          chave);
  // The transaction's own row goes last, after the rows that carry its code, and the commit covers
  // all the deletions together.
  ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C", chave);
  t.Commit();
}

void TneSocialUtil::ValidarDataEnvioFaseamento(TnClientDataSet& empresas, int tipoEvento) {
  const TDateTime hoje = DataAtual();
  for (empresas.First(); !empresas.Eof(); empresas.Next()) {
    // Event type 3 is judged by DATAENVIOPERIODICOS and the other types by DATAENVIO. A selection
    // without that column, or a company with a null date, passes the check, and so does a date
    // equal to today.
    TField* data = empresas.FindField(tipoEvento == 3 ? "DATAENVIOPERIODICOS" : "DATAENVIO");
    if (data == nullptr || data->IsNull() || DateOf(data->AsDateTime()) <= hoje) continue;
    const int empresa = empresas.FieldByName("CODIGOEMPRESA")->AsInteger();
    const int fase = empresas.FieldByName("FASEAMENTO")->AsInteger();
    const std::string nome = Trim(empresas.FieldByName("NOMEEMPRESA")->AsString());
    const std::string envio = FormatDateTime("dd/mm/yyyy", data->AsDateTime());
    // Moving the cursor changes the current row, so everything the message needs is copied before
    // this step.
    empresas.First();
    throw Exception("A empresa " + std::to_string(empresa) + " - " + nome + " pertence ao " +
                    TneSocialFaseamentoEnum::GetName(fase) +
                    " do faseamento do eSocial, que só poderá enviar estes eventos a partir de " + envio + ".");
  }
  empresas.First();
}

}  // namespace pl
