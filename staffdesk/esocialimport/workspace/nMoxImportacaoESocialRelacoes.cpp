/*
 * Stores codes found in eSocial events as rows still to be related to payroll codes, then fills in
 * the union codes it can find by itself. PersistirDados opens the transaction, takes the company's
 * lock and calls the Gravar of the concrete record, which looks for the value and either raises
 * EDuplicadoRelacao or inserts. RelacionamentoAutomaticoSindicato works on union rows already
 * stored and updates the matched ones, one transaction per row.
 */
#include "staffdesk/esocialimport/workspace/nMoxImportacaoESocialRelacoes.h"

#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

#include <exception>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {

// Separates a value already stored from a real failure. PersistirDados catches it without reading
// its text, so the messages given at the throws are not shown from there.
class EDuplicadoRelacao : public pl::Exception {
 public:
  using pl::Exception::Exception;
};

using Valores = std::vector<pl::Variant>;

bool Existe(const std::string& tabela, const std::string& condicao, Valores v) {
  return !pl::ExecutarSQL("SELECT 1 FROM " + tabela + " WHERE " + condicao, pl::Variant(std::move(v)))->Eof();
}

// Numbers rows per company as the highest SEQ plus one: rows 1, 2 and 5 give 6, and a company
// without rows, where MAX is null, gives 1. Two runs reading the same maximum would take the same
// number, so it must be called under the lock PersistirDados takes.
int ProximoSeq(const std::string& tabela, int empresa) {
  auto ds = pl::ExecutarSQL("SELECT MAX(SEQ) FROM " + tabela + " WHERE CODIGOEMPRESA = :E", pl::Variant(empresa));
  return (ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger()) + 1;
}

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

bool TnMoxImportacaoESocialRelacaoBase::PersistirDados() {
  std::string causa;
  try {
    pl::TTransacao t(pl::nDMConexao(), 1);
    // Read then insert: after another run's batch of the company, never beside it.
    TravarImportacaoEmpresa(CodigoEmpresa);
    Gravar();
    t.Commit();
    return true;
  } catch (const EDuplicadoRelacao&) {
    return false;
  } catch (const std::exception& e) {
    causa = e.what();
  } catch (...) {
    causa = "erro desconhecido";
  }
  // Reached just after a failure, when the transaction object is already gone: it lives inside the
  // try block, so an exception destroys it without Commit before the notice is composed.
  if (Avisos)
    Avisos->AddErro("Não foi possível gravar o relacionamento de " + Tipo() + " \"" + Valor() + "\" da empresa " +
                        std::to_string(CodigoEmpresa) + ": " + causa,
                    CodigoEmpresa);
  return false;
}

void TnMoxImportacaoESocialEscala::Gravar() {
  // A schedule counts as stored when all four values match; the same hours and description with
  // another TMPPARC make a new row with its own SEQ. The values are listed in the order the
  // parameters appear in the text.
  if (Existe("IMPXMLESCALARELAC",
             "CODIGOEMPRESA = :E AND QTDHRSSEM = :Q AND TPJORNADA = :T AND TMPPARC = :P AND DSCJORN = :D",
             {CodigoEmpresa, QtdHrsSem, TpJornada, TmpParc, DscJorn}))
    throw EDuplicadoRelacao(" Pois foi identificado outro XML para esta Escala.");
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPXMLESCALARELAC (CODIGOEMPRESA, SEQ, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN) "
      "VALUES (:E, :S, :Q, :T, :P, :D)",
      pl::Variant(Valores{CodigoEmpresa, ProximoSeq("IMPXMLESCALARELAC", CodigoEmpresa), QtdHrsSem, TpJornada,
                          TmpParc, DscJorn}));
}

void TnMoxImportacaoESocialSindicato::Gravar() {
  if (Existe("IMPXMLSINDICATORELAC", "CODIGOEMPRESA = :E AND CNPJSINDCATEGPROF = :C",
             {CodigoEmpresa, CnpjSindCategProf}))
    throw EDuplicadoRelacao(" Pois foi identificado outro XML para este Sindicato.");
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPXMLSINDICATORELAC (CODIGOEMPRESA, SEQ, CNPJSINDCATEGPROF) VALUES (:E, :S, :C)",
      pl::Variant(Valores{CodigoEmpresa, ProximoSeq("IMPXMLSINDICATORELAC", CodigoEmpresa), CnpjSindCategProf}));
}

void TnMoxImportacaoESocialSituacao::Gravar() {
  if (Existe("IMPXMLSITUACAORELAC", "CODIGOEMPRESA = :E AND CODMOTAFAST = :C",
             {CodigoEmpresa, CodigoMotivoAfastamento}))
    throw EDuplicadoRelacao("O registro já foi importado anteriormente.");
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLSITUACAORELAC (CODIGOEMPRESA, CODMOTAFAST) VALUES (:E, :C)",
                        pl::Variant(Valores{CodigoEmpresa, CodigoMotivoAfastamento}));
}

void TnMoxImportacaoESocialResponsavelExame::Gravar() {
  // The CPF alone decides within the company. A later event for the same CPF with another name or
  // CRM is a duplicate, and the first row's data stay.
  if (Existe("IMPXMLRESPEXAMERELAC", "CODIGOEMPRESA = :E AND CPFRESP = :C", {CodigoEmpresa, CPFResponsavel}))
    throw EDuplicadoRelacao("O registro já foi importado anteriormente.");
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPXMLRESPEXAMERELAC (CODIGOEMPRESA, CPFRESP, NMRESP, NRCRM, UFCRM) VALUES (:E, :C, :N, :R, :U)",
      pl::Variant(Valores{CodigoEmpresa, CPFResponsavel, NomeResponsavel, NumeroCRM, UFCRM}));
}

void TnMoxImportacaoESocialCausaDemissao::Gravar() {
  if (Existe("IMPXMLCAUSADEMISSAORELAC", "CODIGOEMPRESA = :E AND MTVDESLIG = :C", {CodigoEmpresa, MotivoDesligamento}))
    throw EDuplicadoRelacao("O registro já foi importado anteriormente.");
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLCAUSADEMISSAORELAC (CODIGOEMPRESA, MTVDESLIG) VALUES (:E, :C)",
                        pl::Variant(Valores{CodigoEmpresa, MotivoDesligamento}));
}

void TnMoxImportacaoESocialSindicato::RelacionamentoAutomaticoSindicato() {
  auto staged = pl::ExecutarSQL(
      "SELECT SR.CODIGOEMPRESA, SR.SEQ, SR.CNPJSINDCATEGPROF FROM IMPXMLSINDICATORELAC SR WHERE SR.CODIGOSIND IS NULL "
      "AND SR.CNPJSINDCATEGPROF IS NOT NULL AND EXISTS (SELECT 1 FROM IMPXMLHISTORICOCONTR HC WHERE "
      "COALESCE(HC.CNPJSINDCATEGPROF, '') = COALESCE(SR.CNPJSINDCATEGPROF, ''))");
  // The payroll unions, by the digits of their CNPJ: registered formatted
  // (as the union screen keeps it) or plain.
  auto sindicatos = pl::ExecutarSQL("SELECT CODIGOSIND, INSCRFEDERAL FROM SINDICATO ORDER BY CODIGOSIND");
  for (; !staged->Eof(); staged->Next()) {
    const std::string cnpj = pl::FormatarInscrFederal(1, staged->FieldByName("CNPJSINDCATEGPROF")->AsString());
    const std::string digitos = Digitos(cnpj);
    int codigo = 0;
    // The first match ends the search, and the list is ordered by code, so of two unions 4 and 9
    // with one CNPJ the row gets 4. First rewinds the shared list for each staged row. Zero means
    // that no union matched.
    for (sindicatos->First(); !sindicatos->Eof() && !codigo; sindicatos->Next()) {
      const std::string inscr = sindicatos->FieldByName("INSCRFEDERAL")->AsString();
      // The digits let "12.345/6" match "123456". They count just when there are some, since two
      // texts without digits would otherwise be equal in this comparison.
      if (inscr == cnpj || (!digitos.empty() && Digitos(inscr) == digitos))
        codigo = sindicatos->FieldByName("CODIGOSIND")->AsInteger();
    }
    if (!codigo) continue;
    try {
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLDireto(
          "UPDATE IMPXMLSINDICATORELAC SET CODIGOSIND = :C, TIPORELACIONAMENTO = 1 WHERE CODIGOEMPRESA = :E AND "
          "SEQ = :S",
          pl::Variant(Valores{codigo, staged->FieldByName("CODIGOEMPRESA")->AsInteger(),
                              staged->FieldByName("SEQ")->AsInteger()}));
      t.Commit();
    } catch (const std::exception&) {
      // The row stays unrelated; the user relates it in the review step.
    }
  }
}

}  // namespace staffdesk
