/*
 * Replaces the audit codes recorded for a month with those of the rows whose status is filled but
 * not validated. The dataset is walked twice: the first pass gathers the companies, whose old rows
 * are queued for deletion, and the second queues one insert per code. Deletes and inserts go
 * through the same block command, in that order and in one transaction, so a failure keeps the
 * earlier record. The dataset's cursor is moved and not put back.
 */
#include "wagecore/employercontributions/nMoxUtilsAuditoriasNativas.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"

namespace {

// A row already validated in the reconciliation has nothing to record.
bool Validado(const std::string& origem) { return origem == "V" || origem.find("Validado") != std::string::npos; }

}  // namespace

void TnMoxUtilsAuditoriasNativas::InserirAuditoriaESocialEmpresas(pl::TDateTime compet, pl::TnClientDataSet& linhas) {
  if (!pl::nConfig().GetUtilizaAuditoria()) return;
  pl::TnDMConexao& con = *pl::nDMConexao();
  // A transaction of its own, nested in the caller's when there is one: the
  // caller's pending work is neither committed nor touched here.
  con.StartTransaction();
  try {
    linhas.First();
    if (!linhas.Eof()) {
      // The field objects are fetched once and read the row the cursor stands on, so both loops
      // below reuse them.
      const pl::TField* empresa = linhas.FieldByName("CODIGOEMPRESA");
      const pl::TField* descricao = linhas.FieldByName("DESCRICAO");
      const pl::TField* origem = linhas.FieldByName("ORIGEMSTATUS");
      // Deletes and inserts share this key, the first day of the month: a compet of 17 May is
      // recorded under 1 May.
      const pl::Variant mes = pl::Variant::FromDate(pl::StartOfTheMonth(compet));
      pl::TAutoExecBlockCommand bloco(&con, con.PegarTipoCon());
      bloco.LimparCommands();
      // The earlier codes of every company of the rows go.
      std::vector<int> empresas;
      for (; !linhas.Eof(); linhas.Next())
        if (std::find(empresas.begin(), empresas.end(), empresa->AsInteger()) == empresas.end())
          empresas.push_back(empresa->AsInteger());
      for (const int e : empresas) {
        const pl::Variant chaveEmpresa{e, mes};
        bloco.AddCommand(
            "DELETE FROM AUDITORIAESOCIALDETALHE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND COMPET = :COMPET",
            chaveEmpresa);
        bloco.AddCommand(
            "DELETE FROM AUDITORIAESOCIALEMPRESAS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND COMPET = :COMPET",
            chaveEmpresa);
      }
      std::set<std::string> feitas;
      for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const std::string st = origem->AsString();
        // Tax code, "-" and variation.
        const std::string chave = pl::Copy(descricao->AsString(), 1, 7);
        // A key enters feitas only after its insert is queued, so a validated row does not block a
        // later open row with the same code.
        if (st.empty() || feitas.count(chave) != 0 || Validado(st)) continue;
        // With "1082-01" the dash is at 5, which gives tax 1082 and variation 1. Without a dash
        // the whole key is the tax and the variation is 0; text that is not a number also becomes
        // 0.
        const int traco = pl::Pos("-", chave);
        const std::string imposto = traco > 0 ? pl::Copy(chave, 1, traco - 1) : chave;
        const std::string variacao = traco > 0 ? pl::Copy(chave, traco + 1, 7) : std::string();
        bloco.AddCommand(
            "INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB) "
            "VALUES (:CODIGOEMPRESA, :COMPET, :CODIGOIMPOSTODCTFWEB, :VARIACAOIMPOSTODCTFWEB)",
            pl::Variant{empresa->AsInteger(), mes, pl::StrToIntDef(pl::Trim(imposto), 0),
                        pl::StrToIntDef(pl::Trim(variacao), 0)});
        feitas.insert(chave);
      }
      bloco.ExecuteBlock();
    }
    con.Commit();
  } catch (const std::exception& e) {
    con.RollBack();
    throw pl::Exception(std::string("Erro ao inserir auditoria: ") + e.what());
  }
}
