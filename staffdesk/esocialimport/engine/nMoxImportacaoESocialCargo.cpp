/*
 * Stages job records read from XML, keeps provisional jobs for the admission import, and ties both
 * to payroll jobs in CARGO. Staging writes IMPXMLCARGORELAC and brings the staged histories into
 * line, so that the automatic relation can later match the two and fill in the payroll job.
 * Provisional jobs follow a second path through IMPCARGORASCUNHO: stored first, then given a
 * payroll job on request. Both paths create missing payroll jobs through NovoCargo. The record
 * methods work inside GravarEmTransacao and refuse by throwing, while the automatic relation opens
 * a transaction per row. A separate in-memory cache answers job look-ups until it is released.
 */
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"

#include <cmath>
#include <exception>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxDMTabelasImportacao.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

namespace staffdesk {

namespace {

pl::Variant Valores(std::vector<pl::Variant> v) { return pl::Variant(std::move(v)); }

// The processing time in whole seconds.
double Segundos(pl::TDateTime d) { return std::floor(d * 86400.0 + 1e-6); }

// Writes the module's changes; a row it could not write fails the whole step.
void Aplicar(TnMoxDMTabelaImportacao& dm) {
  // The -1 sets no limit on errors, so the rows are all tried and the count of failures comes
  // back. Throwing here is what makes the surrounding transaction give up.
  if (dm.ApplyUpdates(-1) > 0) throw pl::Exception(dm.UltimoErro());
}

// A new payroll job through the job module; its code.
int NovoCargo(TnMoxDMTabelaImportacao& cargos, const std::string& nome, const std::string& cbo) {
  // A condition that is never true opens the table empty, so the appended row is the only one
  // written.
  cargos.Abrir("1 = 0");
  pl::TnClientDataSet& c = cargos.cdsPrincipal();
  cargos.Append();
  c.FieldByName("DATAINICIAL")->SetAsDateTime(pl::EncodeDate(1900, 1, 1));
  c.FieldByName("DESCRCARGO")->SetAsString(nome);
  c.FieldByName("CBO")->SetAsString(cbo);
  cargos.Post();
  // CODIGOCARGO is not set here: it is read back after Post, so the job module must have filled it
  // by then.
  const int codigo = c.FieldByName("CODIGOCARGO")->AsInteger();
  Aplicar(cargos);
  return codigo;
}

// A WHERE text with its values. Values are listed in the order in which their placeholder names
// first appear in the text, so both must be extended together.
struct TCondicao {
  std::string sql;
  std::vector<pl::Variant> valores;
};

}  // namespace

// Reads and checks first, collecting the writes in comandos and running them last. The refusal for
// an equal or later processing time therefore comes before any row is touched.
bool TnMoxImportacaoESocialCargo::PersistirDadosImp() {
  return GravarEmTransacao([&] {
    // Compared and stored as staged: without accents, upper-cased.
    NomeCargo = pl::UpperCase(pl::LimparAcentuacao(NomeCargo));
    const bool temCodigo = !pl::Trim(CodigoCargoXML).empty(), temNome = !pl::Trim(NomeCargo).empty(),
               temCbo = !pl::Trim(CBOCargo).empty();
    // The staged job: by name and CBO when all three are known, else by what is known.
    TCondicao busca{"CODIGOEMPRESA = :PEMPRESA", {CodigoEmpresa}};
    TCondicao atualizacao = busca;
    // The comma keeps the condition and its value under one if, so a part that is unknown adds
    // neither.
    if (temCodigo) atualizacao.sql += " AND CODCARGOXML = :PCODIGO", atualizacao.valores.push_back(CodigoCargoXML);
    if (temNome) atualizacao.sql += " AND NOMECARGO = :PNOME", atualizacao.valores.push_back(NomeCargo);
    if (temCbo) atualizacao.sql += " AND CODIGOCBO = :PCBO", atualizacao.valores.push_back(CBOCargo);
    std::vector<std::pair<std::string, std::vector<pl::Variant>>> comandos;
    if (temCodigo && temNome && temCbo) {
      // The DELETE filters by code alone, so it has to be queued ahead of the INSERT; run
      // afterwards it would remove the new row too.
      auto semCbo = pl::ExecutarSQL("SELECT CODCARGOXML, CODIGOCBO FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = "
                                    ":PEMPRESA AND CODCARGOXML = :PCODIGO",
                                    Valores({CodigoEmpresa, CodigoCargoXML}));
      if (!semCbo->Eof() && pl::Trim(semCbo->FieldByName("CODIGOCBO")->AsString()).empty())
        comandos.push_back({"DELETE FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = :PEMPRESA AND CODCARGOXML = :PCODIGO",
                            {CodigoEmpresa, CodigoCargoXML}});
      busca.sql += " AND NOMECARGO = :PNOME AND CODIGOCBO = :PCBO";
      busca.valores.push_back(NomeCargo);
      busca.valores.push_back(CBOCargo);
    } else {
      // With a part missing, the row is looked up by exactly the condition that the UPDATE will
      // use.
      busca = atualizacao;
    }
    auto existente = pl::ExecutarSQL("SELECT DTHORAPROCESSAMENTO FROM IMPXMLCARGORELAC WHERE " + busca.sql,
                                     pl::Variant(busca.valores));
    const bool inserir = existente->Eof();
    if (!inserir) {
      const pl::TField* f = existente->FieldByName("DTHORAPROCESSAMENTO");
      const bool semData = DataHoraProcessamento.IsClear() || DataHoraProcessamento.AsDateTime() <= 0;
      // Times are compared in whole seconds: a stored 10:00:00.4 and a new 10:00:00.9 count as
      // equal, and the new one is refused. A stored row without a time gives way to any dated XML.
      if (semData || (!f->IsNull() && Segundos(f->AsDateTime()) >= Segundos(DataHoraProcessamento.AsDateTime())))
        throw pl::Exception(" Foi identificado outro XML para este Cargo com data/hora de processamento igual ou superior.");
    }
    // RelacionamentoAutomaticoCargo needs histories whose code, name and CBO equal those of the
    // staged row. This aligns the histories that agree on name and CBO or on the code. PCODIGO,
    // PNOME and PCBO occur twice in the text but are given once.
    if (temCodigo && temNome && temCbo)
      comandos.push_back({"UPDATE IMPXMLHISTORICOCONTR SET CODCARGO = :PCODIGO, NMCARGO = :PNOME, CODCBO = :PCBO WHERE "
                          "(CODIGOEMPRESA = :PEMPRESA AND ((NMCARGO = :PNOME AND CODCBO = :PCBO) OR (CODCARGO = "
                          ":PCODIGO)))",
                          {CodigoCargoXML, NomeCargo, CBOCargo, CodigoEmpresa}});
    const bool comSeqImp = SequenciaImportacao > 0;
    const bool comData = !DataHoraProcessamento.IsClear() && DataHoraProcessamento.AsDateTime() > 0;
    // The PX prefix keeps the new values apart from the search values: :PXNOME is written while
    // :PNOME is looked for in the same UPDATE.
    std::string colunas = "CODCARGOXML = :PXCODIGO, NOMECARGO = :PXNOME, CODIGOCBO = :PXCBO";
    std::vector<pl::Variant> v{CodigoCargoXML, pl::UpperCase(NomeCargo), CBOCargo};
    // An unknown import sequence is left out of the statement, so an update keeps the one already
    // stored.
    if (comSeqImp) colunas += ", SEQIMPORTACAO = :PXSEQIMP", v.push_back(SequenciaImportacao);
    if (comData) colunas += ", DTHORAPROCESSAMENTO = :PXDATA", v.push_back(pl::Variant::FromDate(DataHoraProcessamento.AsDateTime()));
    if (inserir) {
      // SEQ counts per company: after a highest SEQ of 7 the new row gets 8. MAX returns one row
      // even when the company has none, hence no Eof test.
      auto seq = pl::ExecutarSQL("SELECT MAX(SEQ) AS ULTIMO FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = :PEMPRESA",
                                 pl::Variant(CodigoEmpresa));
      std::string nomes = "CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO", marcas = ":PXEMPRESA, :PXSEQ, :PXCODIGO, :PXNOME, :PXCBO";
      std::vector<pl::Variant> vi{CodigoEmpresa, seq->FieldByName("ULTIMO")->AsInteger() + 1};
      vi.insert(vi.end(), v.begin(), v.begin() + 3);
      if (comSeqImp) nomes += ", SEQIMPORTACAO", marcas += ", :PXSEQIMP", vi.push_back(SequenciaImportacao);
      // The date was the last value pushed into v, so v.back() is the date whether or not an
      // import sequence precedes it. Anything added to v after the date would break this.
      if (comData) nomes += ", DTHORAPROCESSAMENTO", marcas += ", :PXDATA", vi.push_back(v.back());
      comandos.push_back({"INSERT INTO IMPXMLCARGORELAC (" + nomes + ") VALUES (" + marcas + ")", vi});
    } else {
      std::vector<pl::Variant> vu = v;
      // The SET values come before the WHERE values, following the statement text.
      vu.insert(vu.end(), atualizacao.valores.begin(), atualizacao.valores.end());
      comandos.push_back({"UPDATE IMPXMLCARGORELAC SET " + colunas + " WHERE " + atualizacao.sql, vu});
    }
    for (const auto& [sql, valores] : comandos) pl::ExecutarSQLDireto(sql, pl::Variant(valores));
  });
}

// Name and CBO are compared exactly as they stand in the record, without the upper-casing done
// when staging. The confirmation is added after the transaction has ended, so a refused job gets
// none.
bool TnMoxImportacaoESocialCargo::PersistirDados() {
  const bool ok = GravarEmTransacao([&] {
    auto existe = pl::ExecutarSQL("SELECT CODIGOCARGORASCUNHO FROM IMPCARGORASCUNHO WHERE DESCRCARGO1030 = :N AND CBO1030 = :C",
                                  Valores({NomeCargo, CBOCargo}));
    if (!existe->Eof()) throw pl::Exception("Pois foi identificado outro XML para este Cargo");
    TnDMImportacaoCriado rascunho("TnMoxDMImpCargoRascunho");
    rascunho->SetImportacao(true);
    rascunho->Abrir("1 = 0");
    pl::TnClientDataSet& r = rascunho->cdsPrincipal();
    rascunho->Append();
    // Numbered across the whole table, not per company; COALESCE makes the first code 1 when the
    // table is empty.
    r.FieldByName("CODIGOCARGORASCUNHO")
        ->SetAsInteger(pl::ExecutarSQL("SELECT COALESCE(MAX(CODIGOCARGORASCUNHO), 0) + 1 FROM IMPCARGORASCUNHO")
                           ->Fields(0)
                           ->AsInteger());
    r.FieldByName("CODIGOCARGO1030")->SetAsInteger(CodigoCargo1030);
    r.FieldByName("CBO1030")->SetAsString(CBOCargo);
    r.FieldByName("DESCRCARGO1030")->SetAsString(NomeCargo);
    auto cargo = pl::ExecutarSQL("SELECT CODIGOCARGO FROM CARGO WHERE DESCRCARGO = :N AND CBO = :C ORDER BY CODIGOCARGO DESC",
                                 Valores({NomeCargo, CBOCargo}));
    // Without a matching payroll job CODIGOCARGO stays null, which is how
    // PersistirDadosImportacaoCargo knows that one is still to be found or made.
    if (!cargo->Eof()) {
      CodigoCargoTovaris = cargo->FieldByName("CODIGOCARGO")->AsInteger();
      r.FieldByName("CODIGOCARGO")->SetAsInteger(CodigoCargoTovaris);
    }
    Aplicar(*rascunho);
  });
  if (ok && Avisos) Avisos->AddConfirmacao("XML " + NomeArquivo + " Evento: " + Evento + " importado com sucesso");
  return ok;
}

// The early returns end the step without an exception. When no provisional job matches,
// CodigoCargoTovaris keeps the value it had.
bool TnMoxImportacaoESocialCargo::PersistirDadosImportacaoCargo() {
  return GravarEmTransacao([&] {
    TnDMImportacaoCriado rascunho("TnMoxDMImpCargoRascunho");
    rascunho->SetImportacao(true);
    rascunho->Abrir("CODIGOCARGO1030 = :C AND CBO1030 = :B", Valores({CodigoCargo1030, CBOCargo}));
    pl::TnClientDataSet& r = rascunho->cdsPrincipal();
    r.SetIndexFieldNames("CODIGOCARGO1030;CBO1030");
    if (!r.FindKey({pl::Variant(CodigoCargo1030), pl::Variant(CBOCargo)})) return;
    if (!r.FieldByName("CODIGOCARGO")->IsNull()) {
      CodigoCargoTovaris = r.FieldByName("CODIGOCARGO")->AsInteger();
      return;
    }
    // Checked before the job is made, so an unregistered CBO leaves only the note and no new row
    // in CARGO.
    auto cbo = pl::ExecutarSQL("SELECT CBO FROM CBO WHERE CBO = :B", pl::Variant(CBOCargo));
    if (cbo->Eof()) {
      MensagemErro = "Necessário revisar o cargo, pois o CBO não consta na base de dados.";
      return;
    }
    NomeCargo = r.FieldByName("DESCRCARGO1030")->AsString();
    TnDMImportacaoCriado cargos("TnMoxDMCargo");
    cargos->SetImportacao(true);
    // The new code is written back to the provisional row in the same step, so a later call stops
    // at the CODIGOCARGO test instead of making a second job.
    CodigoCargoTovaris = NovoCargo(*cargos, NomeCargo, CBOCargo);
    rascunho->Edit();
    r.FieldByName("CODIGOCARGO")->SetAsInteger(CodigoCargoTovaris);
    Aplicar(*rascunho);
  });
}

// Only strictly earlier entries are removed, and a missing time counts as 0. With 45000.25 listed,
// a newcomer at 45000.5 replaces it; in the reverse order both stay listed if their keys differ.
// The value must not be null.
void TnMoxSingletonListaCargoRascunho::Add(const std::string& key, std::unique_ptr<TnMoxImportacaoESocialCargo> value,
                                           pl::TnAviso* avisosPasso1) {
  const double novo = value->DataHoraProcessamento.IsClear() ? 0 : value->DataHoraProcessamento.AsDateTime();
  for (auto it = FLista.begin(); it != FLista.end();) {
    const TnMoxImportacaoESocialCargo& l = *it->second;
    const double listado = l.DataHoraProcessamento.IsClear() ? 0 : l.DataHoraProcessamento.AsDateTime();
    if (l.CodigoCargoXML == value->CodigoCargoXML && listado < novo) {
      if (avisosPasso1)
        avisosPasso1->AddInformacao("O Arquivo " + l.NomeArquivo +
                                    " não foi importado, pois foi identificado outro XML  para este Cargo com  "
                                    "data/hora de processamento superior.");
      // The notice above reads the listed job through a reference, so it has to be built before
      // this erase; the returned iterator carries the loop on.
      it = FLista.erase(it);
    } else {
      ++it;
    }
  }
  // An entry already under the same key is replaced, and freed, without a notice.
  FLista[key] = std::move(value);
}

void TnMoxImportacaoESocialCargo::RelacionamentoAutomaticoCargo() {
  int empresa = 0;
  pl::TryStrToInt(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), empresa);
  // COALESCE lets a null code on one side match a null or empty one on the other, where a plain
  // comparison with null would never be true.
  auto staged = pl::ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.SEQ, R.NOMECARGO, R.CODIGOCBO FROM IMPXMLCARGORELAC R WHERE R.CODIGOEMPRESA = "
      ":PEMPRESA AND R.CODIGOCARGO IS NULL AND R.NOMECARGO IS NOT NULL AND R.CODIGOCBO IS NOT NULL AND EXISTS (SELECT 1 "
      "FROM IMPXMLHISTORICOCONTR H WHERE H.CODIGOEMPRESA = R.CODIGOEMPRESA AND COALESCE(H.CODCARGO, '') = "
      "COALESCE(R.CODCARGOXML, '') AND COALESCE(H.NMCARGO, '') = COALESCE(R.NOMECARGO, '') AND COALESCE(H.CODCBO, '') "
      "= COALESCE(R.CODIGOCBO, '')) ORDER BY R.CODIGOEMPRESA, R.SEQ",
      pl::Variant(empresa));
  for (staged->First(); !staged->Eof(); staged->Next()) {
    try {
      pl::TTransacao t(pl::nDMConexao(), 1);
      // The jobs are read after the lock: another run's new job is met, not made again.
      TravarImportacaoEmpresa(staged->FieldByName("CODIGOEMPRESA")->AsInteger());
      TnDMImportacaoCriado cargos("TnMoxDMCargo");
      // The jobs are opened again for each staged row. If two rows share a name and CBO that CARGO
      // lacks, the first creates the job and the second finds it.
      cargos->Abrir();
      pl::TnClientDataSet& c = cargos->cdsPrincipal();
      // Every payroll job is compared: the last match wins.
      int codigo = 0;
      for (c.First(); !c.Eof(); c.Next())
        if (pl::TneSocialUtil::CompararCamposRelacAutomatico(c, "DESCRCARGO", *staged, "NOMECARGO") &&
            pl::TneSocialUtil::CompararCamposRelacAutomatico(c, "CBO", *staged, "CODIGOCBO"))
          codigo = c.FieldByName("CODIGOCARGO")->AsInteger();
      // Zero means that no job matched, so it cannot serve as a real job code here.
      if (codigo == 0)
        codigo = NovoCargo(*cargos, staged->FieldByName("NOMECARGO")->AsString(), staged->FieldByName("CODIGOCBO")->AsString());
      const int empresa = staged->FieldByName("CODIGOEMPRESA")->AsInteger(), seq = staged->FieldByName("SEQ")->AsInteger();
      TnDMImportacaoCriado relac("TnmoxDMImpXmlCargoRelac");
      relac->Abrir("CODIGOEMPRESA = :E AND SEQ = :S", Valores({empresa, seq}));
      pl::TnClientDataSet& r = relac->cdsPrincipal();
      r.SetIndexFieldNames("CODIGOEMPRESA;SEQ");
      if (r.FindKey({pl::Variant(empresa), pl::Variant(seq)})) {
        relac->Edit();
        r.FieldByName("CODIGOCARGO")->SetAsInteger(codigo);
        r.FieldByName("TIPORELACIONAMENTO")->SetAsInteger(1);
        Aplicar(*relac);
      }
      // The new job and the relation are committed together; an exception before this point undoes
      // both.
      t.Commit();
    } catch (const std::exception&) {
      // That row only is undone; the others go on.
    }
  }
}

// --- job cache -----------------------------------------------------------------------------

namespace {
TnMoxSingletonCargos* gCargos = nullptr;
}

TnMoxSingletonCargos& nMoxSingletonCargos() { return *pl::CriarUtilitarios(gCargos); }

// The global is cleared before the delete, so nothing can reach the instance while it is being
// destroyed. References obtained earlier from nMoxSingletonCargos() are invalid afterwards.
// Calling it with no instance does nothing.
void TnMoxSingletonCargos::Release() {
  TnMoxSingletonCargos* c = gCargos;
  gCargos = nullptr;
  delete c;
}

// The ascending order matters: the look-ups return the first match, which is thereby the lowest
// code. Jobs created after loading are not seen until Release and a new access.
TnMoxSingletonCargos::TnMoxSingletonCargos() {
  auto ds = pl::ExecutarSQL("SELECT CODIGOCARGO, DESCRCARGO, CBO FROM CARGO ORDER BY CODIGOCARGO");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TCargo c;
    c.Codigo = ds->FieldByName("CODIGOCARGO")->AsInteger();
    c.Descricao = ds->FieldByName("DESCRCARGO")->AsString();
    c.CBO = ds->FieldByName("CBO")->AsString();
    // Upper-casing comes first because only the capital letters are replaced: "IMPORTAÇÃO" becomes
    // "IMPORTACAO". Other accented letters stay as they are.
    c.SemEspeciais = pl::StringReplace(pl::StringReplace(pl::UpperCase(c.Descricao), "Ç", "C"), "Ã", "A").substr(0, 100);
    cargos_.push_back(std::move(c));
  }
}

TnMoxSingletonCargos::~TnMoxSingletonCargos() {
  pl::DesRegistrarUtilitarios(this);
  // Covers destruction by a route other than Release, which would otherwise leave the global
  // pointing at freed memory.
  if (gCargos == this) gCargos = nullptr;
}

int TnMoxSingletonCargos::GetCargoConformeCBO(const std::string& nomeCargo, const std::string& cboCargo) {
  const TCargo* unico = nullptr;
  int n = 0;
  for (const TCargo& c : cargos_)
    if (c.CBO == cboCargo) unico = &c, ++n;
  // A CBO held by one job decides alone, whatever the name. If two jobs share it, the name search
  // below runs over all jobs, not just those two.
  if (n == 1) return unico->Codigo;
  const std::string nome = pl::UpperCase(nomeCargo);
  for (const TCargo& c : cargos_)
    if (pl::UpperCase(c.Descricao).find(nome) != std::string::npos) return c.Codigo;
  return 0;
}

// The whole normalised description must be equal, so "IMPORTACAO 2" does not count.
int TnMoxSingletonCargos::GetPrimeiroCodigo() {
  for (const TCargo& c : cargos_)
    if (c.SemEspeciais == "IMPORTACAO") return c.Codigo;
  return 0;
}

}  // namespace staffdesk
