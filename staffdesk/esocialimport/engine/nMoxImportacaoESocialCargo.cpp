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

namespace staffdesk {

namespace {

pl::Variant Valores(std::vector<pl::Variant> v) { return pl::Variant(std::move(v)); }

// The processing time in whole seconds.
double Segundos(pl::TDateTime d) { return std::floor(d * 86400.0 + 1e-6); }

struct TCondicao {
  std::string sql;
  std::vector<pl::Variant> valores;
};

}  // namespace

bool TnMoxImportacaoESocialCargo::PersistirDadosImp() {
  return GravarEmTransacao([&] {
    // Compared and stored as staged: without accents, upper-cased.
    NomeCargo = pl::UpperCase(pl::LimparAcentuacao(NomeCargo));
    const bool temCodigo = !pl::Trim(CodigoCargoXML).empty(), temNome = !pl::Trim(NomeCargo).empty(),
               temCbo = !pl::Trim(CBOCargo).empty();
    // The staged job: by name and CBO when all three are known, else by what is known.
    TCondicao busca{"CODIGOEMPRESA = :PEMPRESA", {CodigoEmpresa}};
    TCondicao atualizacao = busca;
    if (temCodigo) atualizacao.sql += " AND CODCARGOXML = :PCODIGO", atualizacao.valores.push_back(CodigoCargoXML);
    if (temNome) atualizacao.sql += " AND NOMECARGO = :PNOME", atualizacao.valores.push_back(NomeCargo);
    if (temCbo) atualizacao.sql += " AND CODIGOCBO = :PCBO", atualizacao.valores.push_back(CBOCargo);
    std::vector<std::pair<std::string, std::vector<pl::Variant>>> comandos;
    if (temCodigo && temNome && temCbo) {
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
      busca = atualizacao;
    }
    auto existente = pl::ExecutarSQL("SELECT DTHORAPROCESSAMENTO FROM IMPXMLCARGORELAC WHERE " + busca.sql,
                                     pl::Variant(busca.valores));
    const bool inserir = existente->Eof();
    if (!inserir) {
      const pl::TField* f = existente->FieldByName("DTHORAPROCESSAMENTO");
      const bool semData = DataHoraProcessamento.IsClear() || DataHoraProcessamento.AsDateTime() <= 0;
      if (semData || (!f->IsNull() && Segundos(f->AsDateTime()) >= Segundos(DataHoraProcessamento.AsDateTime())))
        throw pl::Exception(" Foi identificado outro XML para este Cargo com data/hora de processamento igual ou superior.");
    }
    if (temCodigo && temNome && temCbo)
      comandos.push_back({"UPDATE IMPXMLHISTORICOCONTR SET CODCARGO = :PCODIGO, NMCARGO = :PNOME, CODCBO = :PCBO WHERE "
                          "(CODIGOEMPRESA = :PEMPRESA AND ((NMCARGO = :PNOME AND CODCBO = :PCBO) OR (CODCARGO = "
                          ":PCODIGO)))",
                          {CodigoCargoXML, NomeCargo, CBOCargo, CodigoEmpresa}});
    const bool comSeqImp = SequenciaImportacao > 0;
    const bool comData = !DataHoraProcessamento.IsClear() && DataHoraProcessamento.AsDateTime() > 0;
    std::string colunas = "CODCARGOXML = :PXCODIGO, NOMECARGO = :PXNOME, CODIGOCBO = :PXCBO";
    std::vector<pl::Variant> v{CodigoCargoXML, pl::UpperCase(NomeCargo), CBOCargo};
    if (comSeqImp) colunas += ", SEQIMPORTACAO = :PXSEQIMP", v.push_back(SequenciaImportacao);
    if (comData) colunas += ", DTHORAPROCESSAMENTO = :PXDATA", v.push_back(pl::Variant::FromDate(DataHoraProcessamento.AsDateTime()));
    if (inserir) {
      auto seq = pl::ExecutarSQL("SELECT MAX(SEQ) AS ULTIMO FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = :PEMPRESA",
                                 pl::Variant(CodigoEmpresa));
      std::string nomes = "CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO", marcas = ":PXEMPRESA, :PXSEQ, :PXCODIGO, :PXNOME, :PXCBO";
      std::vector<pl::Variant> vi{CodigoEmpresa, seq->FieldByName("ULTIMO")->AsInteger() + 1};
      vi.insert(vi.end(), v.begin(), v.begin() + 3);
      if (comSeqImp) nomes += ", SEQIMPORTACAO", marcas += ", :PXSEQIMP", vi.push_back(SequenciaImportacao);
      if (comData) nomes += ", DTHORAPROCESSAMENTO", marcas += ", :PXDATA", vi.push_back(v.back());
      comandos.push_back({"INSERT INTO IMPXMLCARGORELAC (" + nomes + ") VALUES (" + marcas + ")", vi});
    } else {
      std::vector<pl::Variant> vu = v;
      vu.insert(vu.end(), atualizacao.valores.begin(), atualizacao.valores.end());
      comandos.push_back({"UPDATE IMPXMLCARGORELAC SET " + colunas + " WHERE " + atualizacao.sql, vu});
    }
    for (const auto& [sql, valores] : comandos) pl::ExecutarSQLDireto(sql, pl::Variant(valores));
  });
}

bool TnMoxImportacaoESocialCargo::PersistirDados() {
  const bool ok = GravarEmTransacao([&] {
    auto existe = pl::ExecutarSQL("SELECT CODIGOCARGORASCUNHO FROM IMPCARGORASCUNHO WHERE DESCRCARGO1030 = :N AND CBO1030 = :C",
                                  Valores({NomeCargo, CBOCargo}));
    if (!existe->Eof()) throw pl::Exception("Pois foi identificado outro XML para este Cargo");
    const int codigo =
        pl::ExecutarSQL("SELECT MAX(CODIGOCARGORASCUNHO) AS ULTIMO FROM IMPCARGORASCUNHO")->FieldByName("ULTIMO")->AsInteger() + 1;
    auto cargo = pl::ExecutarSQL("SELECT CODIGOCARGO FROM CARGO WHERE DESCRCARGO = :N AND CBO = :C ORDER BY CODIGOCARGO DESC",
                                 Valores({NomeCargo, CBOCargo}));
    pl::Variant payroll = pl::Variant::Null();
    if (!cargo->Eof()) {
      CodigoCargoTovaris = cargo->FieldByName("CODIGOCARGO")->AsInteger();
      payroll = CodigoCargoTovaris;
    }
    pl::ExecutarSQLDireto("INSERT INTO IMPCARGORASCUNHO (CODIGOCARGORASCUNHO, CODIGOCARGO1030, CBO1030, DESCRCARGO1030, "
                          "CODIGOCARGO) VALUES (:R, :C1030, :CBO, :D, :CARGO)",
                          Valores({codigo, CodigoCargo1030, CBOCargo, NomeCargo, payroll}));
  });
  if (ok && Avisos) Avisos->AddConfirmacao("XML " + NomeArquivo + " Evento: " + Evento + " importado com sucesso");
  return ok;
}

bool TnMoxImportacaoESocialCargo::PersistirDadosImportacaoCargo() {
  return GravarEmTransacao([&] {
    auto rascunho = pl::ExecutarSQL("SELECT CODIGOCARGORASCUNHO, DESCRCARGO1030, CODIGOCARGO FROM IMPCARGORASCUNHO WHERE "
                                    "CODIGOCARGO1030 = :C AND CBO1030 = :B ORDER BY CODIGOCARGORASCUNHO",
                                    Valores({CodigoCargo1030, CBOCargo}));
    if (rascunho->Eof()) return;
    if (!rascunho->FieldByName("CODIGOCARGO")->IsNull()) {
      CodigoCargoTovaris = rascunho->FieldByName("CODIGOCARGO")->AsInteger();
      return;
    }
    auto cbo = pl::ExecutarSQL("SELECT CBO FROM CBO WHERE CBO = :B", pl::Variant(CBOCargo));
    if (cbo->Eof()) {
      MensagemErro = "Necessário revisar o cargo, pois o CBO não consta na base de dados.";
      return;
    }
    NomeCargo = rascunho->FieldByName("DESCRCARGO1030")->AsString();
    // Substituto: the new payroll job is written straight into CARGO until the
    // job data module of the registration catalogue exists.
    CodigoCargoTovaris =
        pl::ExecutarSQL("SELECT MAX(CODIGOCARGO) AS ULTIMO FROM CARGO")->FieldByName("ULTIMO")->AsInteger() + 1;
    pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO, DATAINICIAL) VALUES (:C, :D, :B, :I)",
                          Valores({CodigoCargoTovaris, NomeCargo, CBOCargo, pl::Variant::FromDate(pl::EncodeDate(1900, 1, 1))}));
    pl::ExecutarSQLDireto("UPDATE IMPCARGORASCUNHO SET CODIGOCARGO = :C WHERE CODIGOCARGORASCUNHO = :R",
                          Valores({CodigoCargoTovaris, rascunho->FieldByName("CODIGOCARGORASCUNHO")->AsInteger()}));
  });
}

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
      it = FLista.erase(it);
    } else {
      ++it;
    }
  }
  FLista[key] = std::move(value);
}

void TnMoxImportacaoESocialCargo::RelacionamentoAutomaticoCargo() {
  int empresa = 0;
  pl::TryStrToInt(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), empresa);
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
      // The payroll jobs in the data module's order; the last match wins.
      auto cargos = pl::ExecutarSQL("SELECT CODIGOCARGO, DESCRCARGO, CBO FROM CARGO ORDER BY CODIGOCARGO");
      int codigo = 0;
      for (cargos->First(); !cargos->Eof(); cargos->Next())
        if (pl::TneSocialUtil::CompararCamposRelacAutomatico(*cargos, "DESCRCARGO", *staged, "NOMECARGO") &&
            pl::TneSocialUtil::CompararCamposRelacAutomatico(*cargos, "CBO", *staged, "CODIGOCBO"))
          codigo = cargos->FieldByName("CODIGOCARGO")->AsInteger();
      if (codigo == 0) {
        // A new payroll job. Substituto: written straight into CARGO until the
        // job data module of the registration catalogue exists.
        codigo = pl::ExecutarSQL("SELECT MAX(CODIGOCARGO) AS ULTIMO FROM CARGO")->FieldByName("ULTIMO")->AsInteger() + 1;
        pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO, DATAINICIAL) VALUES (:C, :D, :B, :I)",
                              Valores({codigo, staged->FieldByName("NOMECARGO")->AsString(),
                                       staged->FieldByName("CODIGOCBO")->AsString(),
                                       pl::Variant::FromDate(pl::EncodeDate(1900, 1, 1))}));
      }
      pl::ExecutarSQLDireto("UPDATE IMPXMLCARGORELAC SET CODIGOCARGO = :C, TIPORELACIONAMENTO = 1 WHERE CODIGOEMPRESA = "
                            ":E AND SEQ = :S",
                            Valores({codigo, staged->FieldByName("CODIGOEMPRESA")->AsInteger(),
                                     staged->FieldByName("SEQ")->AsInteger()}));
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

void TnMoxSingletonCargos::Release() {
  TnMoxSingletonCargos* c = gCargos;
  gCargos = nullptr;
  delete c;
}

TnMoxSingletonCargos::TnMoxSingletonCargos() {
  auto ds = pl::ExecutarSQL("SELECT CODIGOCARGO, DESCRCARGO, CBO FROM CARGO ORDER BY CODIGOCARGO");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TCargo c;
    c.Codigo = ds->FieldByName("CODIGOCARGO")->AsInteger();
    c.Descricao = ds->FieldByName("DESCRCARGO")->AsString();
    c.CBO = ds->FieldByName("CBO")->AsString();
    c.SemEspeciais = pl::StringReplace(pl::StringReplace(pl::UpperCase(c.Descricao), "Ç", "C"), "Ã", "A").substr(0, 100);
    cargos_.push_back(std::move(c));
  }
}

TnMoxSingletonCargos::~TnMoxSingletonCargos() {
  pl::DesRegistrarUtilitarios(this);
  if (gCargos == this) gCargos = nullptr;
}

int TnMoxSingletonCargos::GetCargoConformeCBO(const std::string& nomeCargo, const std::string& cboCargo) {
  const TCargo* unico = nullptr;
  int n = 0;
  for (const TCargo& c : cargos_)
    if (c.CBO == cboCargo) unico = &c, ++n;
  if (n == 1) return unico->Codigo;
  const std::string nome = pl::UpperCase(nomeCargo);
  for (const TCargo& c : cargos_)
    if (pl::UpperCase(c.Descricao).find(nome) != std::string::npos) return c.Codigo;
  return 0;
}

int TnMoxSingletonCargos::GetPrimeiroCodigo() {
  for (const TCargo& c : cargos_)
    if (c.SemEspeciais == "IMPORTACAO") return c.Codigo;
  return 0;
}

}  // namespace staffdesk
