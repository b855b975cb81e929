/*
 * Keeps the progress of a process sequence in SEQUENCIAPROCESSOSEXEC, by process, company and
 * competence. Preparar must run first, because the other methods read or update rows but do not
 * insert them. Executado and RelatoriosExecutados then move rows on, EmExecucao and
 * ProcessoARefazer answer from the stored states, and Finalizar closes the run. The object holds
 * just the sequence, the competence and the company list, so each call sees the state afresh from
 * the database. LoadParamFromText stands apart and works on text alone.
 */
#include "staffdesk/utilities/SequenciaProcessoEstado.h"

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace staffdesk {

// Two lists are filled in one pass because it is not known until the end whether the text has
// sections. With chave "X", the lines "A=1", "[X]", "B=2" give only B=2: A=1 came before a section
// and is dropped once one is seen.
std::vector<std::pair<std::string, std::string>> LoadParamFromText(std::string_view texto, std::string_view chave) {
  std::vector<std::pair<std::string, std::string>> semSecao, daSecao;
  bool temSecao = false, naSecao = false;
  for (const std::string& bruta : pl::StrToStrArray(std::string(texto), "\n")) {
    const std::string linha = pl::Trim(bruta);
    if (linha.empty() || linha[0] == ';') continue;
    if (linha.front() == '[' && linha.back() == ']') {
      temSecao = true;
      naSecao = pl::SameText(pl::Trim(linha.substr(1, linha.size() - 2)), chave);
      continue;
    }
    const auto igual = linha.find('=');
    if (igual == std::string::npos || igual == 0) continue;
    auto par = std::make_pair(pl::Trim(linha.substr(0, igual)), pl::Trim(linha.substr(igual + 1)));
    if (naSecao) daSecao.push_back(par);
    if (!temSecao) semSecao.push_back(std::move(par));
  }
  // When sections exist but none matches chave, the result is empty, not the unsectioned lines.
  return temSecao ? daSecao : semSecao;
}

// The time of day is cut off because the statements compare COMPETENCIA for equality.
TnSequenciaProcessoEstado::TnSequenciaProcessoEstado(int codigoSequencia, pl::TDateTime competencia,
                                                     std::string empresas)
    : FCodigoSequencia(codigoSequencia), FCompetencia(pl::DateOf(competencia)), FEmpresas(std::move(empresas)) {}

std::string TnSequenciaProcessoEstado::Empresas(const char* coluna) const {
  return pl::FilterInterval(coluna, FEmpresas);
}

// The delete has no sequence or company filter, so it clears old rows of all sequences: for 1
// June, rows before 1 March go and 1 March stays. The insert looks for a row's existence, not its
// state, so a repeated call does not reset progress.
void TnSequenciaProcessoEstado::Preparar() {
  pl::ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSEXEC WHERE COMPETENCIA < :pCompetencia ",
                        pl::Variant::FromDate(pl::IncMonth(FCompetencia, -3)));
  // The missing rows of each company: the state rows are matched with the
  // company of the candidate row, so a company added to the list later gets
  // its rows too.
  pl::ExecutarSQLDireto(
      "INSERT INTO SEQUENCIAPROCESSOSEXEC (CODIGOSEQUENCIA, SEQ, CODIGOEMPRESA, COMPETENCIA, ESTATUS) SELECT "
      "D.CODIGOSEQUENCIA, D.SEQ, E.CODIGOEMPRESA, CAST(:pCompetencia AS DATE) COMPETENCIA, 'L' ESTATUS FROM "
      "SEQUENCIAPROCESSOSDET D, EMPRESA E WHERE D.CODIGOSEQUENCIA = :pCodigoSequencia " +
          Empresas("E.CODIGOEMPRESA") +
          " AND NOT EXISTS (SELECT 1 FROM SEQUENCIAPROCESSOSEXEC EX WHERE EX.CODIGOSEQUENCIA = D.CODIGOSEQUENCIA AND "
          "EX.SEQ = D.SEQ AND EX.COMPETENCIA = :pCompetencia AND EX.CODIGOEMPRESA = E.CODIGOEMPRESA)",
      pl::VarArrayOf({pl::Variant::FromDate(FCompetencia), pl::Variant(FCodigoSequencia)}));
}

std::vector<TnProcessoSequencia> TnSequenciaProcessoEstado::Processos() const {
  std::string sql = pl::PegarSQL("SequenciaProcessosExecDet");
  // The stored statement must contain "%s"; otherwise find returns npos and replace throws.
  sql.replace(sql.find("%s"), 2, Empresas("E.CODIGOEMPRESA"));
  auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({pl::Variant::FromDate(FCompetencia), pl::Variant(FCodigoSequencia)}));
  std::vector<TnProcessoSequencia> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->FieldByName("SEQ")->AsInteger(), ds->FieldByName("ACTION")->AsString(),
                 ds->FieldByName("SEQUENCIA")->AsInteger(), ds->FieldByName("ESTATUS")->AsString(),
                 ds->FieldByName("PARAMS")->AsString()});
  return r;
}

bool TnSequenciaProcessoEstado::EmExecucao() const {
  auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM SEQUENCIAPROCESSOSEXEC WHERE CODIGOSEQUENCIA = :C " +
                                Empresas("CODIGOEMPRESA") +
                                " AND COMPETENCIA = :D AND (ESTATUS = 'L' OR ESTATUS = 'R')",
                            pl::VarArrayOf({pl::Variant(FCodigoSequencia), pl::Variant::FromDate(FCompetencia)}));
  return ds->Fields(0)->AsInteger() > 0;
}

std::optional<int> TnSequenciaProcessoEstado::ProcessoARefazer(int seq) const {
  const std::vector<TnProcessoSequencia> ps = Processos();
  // Stays -1 for an unknown seq; no valid position is below it, so the answer is then empty.
  int atual = -1;
  for (const auto& p : ps)
    if (p.Seq == seq) atual = p.Sequencia;
  // An earlier 'R' blocks, an 'L' does not: with position 1 'R', position 2 'L' and position 3
  // asked for, the SEQ at position 1 is returned.
  for (const auto& p : ps)
    if (p.Sequencia >= 0 && p.Sequencia < atual && p.Estatus == "R") return p.Seq;
  return std::nullopt;
}

void TnSequenciaProcessoEstado::Executado(int seq) {
  pl::ExecutarSQLDireto("UPDATE SEQUENCIAPROCESSOSEXEC SET ESTATUS = 'E' WHERE CODIGOSEQUENCIA = :pCodigoSequencia "
                        "AND SEQ = :pSeq AND COMPETENCIA = :pCompetencia " +
                            Empresas("CODIGOEMPRESA"),
                        pl::VarArrayOf({pl::Variant(FCodigoSequencia), pl::Variant(seq),
                                        pl::Variant::FromDate(FCompetencia)}));
  // Used when seq is not in the list, so that only positions above 9999 would count as later.
  int sequencia = 9999;
  for (const auto& p : Processos())
    if (p.Seq == seq) sequencia = p.Sequencia;
  // The comparison is strict, so the row just set to 'E' stays. After running position 2, an 'E'
  // or 'F' at position 3 becomes 'R', while an 'L' there remains pending.
  pl::ExecutarSQLDireto(
      "UPDATE SEQUENCIAPROCESSOSEXEC SET ESTATUS = 'R' WHERE CODIGOSEQUENCIA = :pCodigoSequencia AND (ESTATUS = 'E' "
      "OR ESTATUS = 'F') AND COMPETENCIA = :pCompetencia AND SEQ IN(SELECT D.SEQ FROM SEQUENCIAPROCESSOSDET D WHERE "
      "D.CODIGOSEQUENCIA = SEQUENCIAPROCESSOSEXEC.CODIGOSEQUENCIA AND D.SEQUENCIA > :pSequencia) " +
          Empresas("SEQUENCIAPROCESSOSEXEC.CODIGOEMPRESA"),
      pl::VarArrayOf({pl::Variant(FCodigoSequencia), pl::Variant::FromDate(FCompetencia), pl::Variant(sequencia)}));
}

// Sets 'E' whatever the state was and, unlike Executado, marks nothing as 'R'.
void TnSequenciaProcessoEstado::RelatoriosExecutados(int sequenciaPrimeiroRelatorio) {
  pl::ExecutarSQLDireto(
      "UPDATE SEQUENCIAPROCESSOSEXEC SET ESTATUS = 'E' WHERE CODIGOSEQUENCIA = :pCodigoSequencia AND COMPETENCIA = "
      ":pCompetencia AND SEQ IN(SELECT D.SEQ FROM SEQUENCIAPROCESSOSDET D WHERE D.CODIGOSEQUENCIA = "
      "SEQUENCIAPROCESSOSEXEC.CODIGOSEQUENCIA AND D.SEQUENCIA >= :pSequencia) " +
          Empresas("SEQUENCIAPROCESSOSEXEC.CODIGOEMPRESA"),
      pl::VarArrayOf({pl::Variant(FCodigoSequencia), pl::Variant::FromDate(FCompetencia),
                      pl::Variant(sequenciaPrimeiroRelatorio)}));
}

// Covers 'L' and 'R' rows too, so EmExecucao finds none of them afterwards.
void TnSequenciaProcessoEstado::Finalizar() {
  pl::ExecutarSQLDireto("UPDATE SEQUENCIAPROCESSOSEXEC SET ESTATUS = 'F' WHERE CODIGOSEQUENCIA = :pCodigoSequencia "
                        "AND COMPETENCIA = :pCompetencia " +
                            Empresas("CODIGOEMPRESA"),
                        pl::VarArrayOf({pl::Variant(FCodigoSequencia), pl::Variant::FromDate(FCompetencia)}));
}

}  // namespace staffdesk
