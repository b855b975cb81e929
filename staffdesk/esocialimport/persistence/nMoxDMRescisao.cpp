// Substituto: the payroll termination data module of the suite's termination register — this one keeps what
// the termination persistence of the eSocial import appends: one RESCISAO row per appended row (complement 1
// unless given), written in the caller's transaction, and outside an import the inclusion queued in
// RESCISAOHS (an imported termination is already in eSocial).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "staffdesk/esocialimport/persistence/nMoxDMRegistrosRescisao.h"

namespace staffdesk {

namespace {

// Field of the module, column of RESCISAO.
struct TnCampoRescisao {
  // Name of the field in the dataset the caller fills; it may differ from the column, as
  // DATAAVPREVIO does from DATAAVISOPREVIO.
  const char* campo;
  pl::TFieldType tipo;
  int tamanho;
  const char* coluna;
};

// This table drives the dataset's fields, the INSERT and the UPDATE, so a new entry reaches all
// three. Both statements number their parameters in this order.
constexpr TnCampoRescisao kCampos[] = {
    {"CODIGOEMPRESA", pl::ftInteger, 0, "CODIGOEMPRESA"},
    {"CODIGOFUNCCONTR", pl::ftInteger, 0, "CODIGOFUNCCONTR"},
    {"COMPLEMENTAR", pl::ftSmallint, 0, "COMPLEMENTAR"},
    {"TIPORESCISAO", pl::ftSmallint, 0, "TIPORESCISAO"},
    {"DATAAVPREVIO", pl::ftDate, 0, "DATAAVISOPREVIO"},
    {"AVISOPREVIO", pl::ftSmallint, 0, "AVISOPREVIO"},
    {"DIASAVINDEN", pl::ftSmallint, 0, "DIASAVINDEN"},
    {"DIASAVISOPREVIO", pl::ftSmallint, 0, "DIASAVISOPREVIO"},
    {"DIASAVISOPREVIOPROP", pl::ftSmallint, 0, "DIASAVISOPREVIOPROP"},
    {"AVISOPREVIOPROP", pl::ftString, 1, "AVISOPREVIOPROP"},
    {"CODIGOCAUSA", pl::ftInteger, 0, "CODIGOCAUSA"},
    {"DATARESC", pl::ftDate, 0, "DATARESC"},
    {"CODIGOSAQUE", pl::ftSmallint, 0, "CODIGOSAQUE"},
    {"TIPOAFASTSEFIP", pl::ftString, 2, "TIPOAFASTSEFIP"},
    {"TIPOAFASTCAGED", pl::ftString, 2, "TIPOAFASTCAGED"},
    {"TIPOAFASTRAIS", pl::ftString, 2, "TIPOAFASTRAIS"},
    {"LOCALHOMOLOGRESC", pl::ftString, 1, "LOCALHOMOLOGRESC"},
    {"DIASESTABIL", pl::ftSmallint, 0, "DIASESTABILIDADE"},
    {"DIASGRATIF", pl::ftSmallint, 0, "DIASGRATIFICACAO"},
    {"DATAPGTORESC", pl::ftDate, 0, "DATAPGTORESC"},
    {"CODIGOMOTDEM", pl::ftSmallint, 0, "CODIGOMOTDEM"},
    {"OBSERVACAO", pl::ftString, 255, "OBSERVACAO"},
    {"NUMPROCTRAB", pl::ftString, 20, "NUMPROCTRAB"},
    {"QUARENTENAREMUNERADA", pl::ftString, 1, "QUARENTENAREMUNERADA"},
    {"DATAQUARENTENA", pl::ftDate, 0, "DATAQUARENTENA"},
    {"DIASTRAB", pl::ftSmallint, 0, "DIASTRAB"},
};

}  // namespace

// Holds the staged terminations and writes them one by one. The order is Abrir, then the caller's
// appends, then AplicarAtualizacoes; SetRescisoesConhecidas may come at any point before the
// writing. Each row is either inserted, merged into an uncalculated termination of the same date,
// or refused with an exception.
class TnMoxDMRescisao : public pl::TnComponent, public IDMRegistrosRescisao {
 public:
  pl::TnClientDataSet& Abrir(bool importacao) override {
    importacao_ = importacao;
    // A new dataset replaces the old one, so rows left from an earlier use are dropped and
    // references to the earlier dataset become invalid.
    ds_ = std::make_unique<pl::TnClientDataSet>();
    ds_->SetName("nClientDataSetRescisao");
    for (const auto& c : kCampos) ds_->AddField(c.campo, c.tipo, c.tamanho);
    ds_->CreateDataSet();
    return *ds_;
  }

  // Only the pointer is kept: the set stays the caller's and must live until the rows are written
  // or nullptr is passed. This module never adds to it.
  void SetRescisoesConhecidas(int empresa, const std::set<std::pair<int, int>>* conhecidas) override {
    empresaConhecidas_ = empresa;
    conhecidas_ = conhecidas;
  }

  void AplicarAtualizacoes() override {
    if (!ds_) throw pl::Exception("TnMoxDMRescisao: o módulo não foi aberto.");
    // The first failure leaves the loop by exception. Rows written before it are not undone here;
    // that is left to the caller's rollback.
    for (ds_->First(); !ds_->Eof(); ds_->Next()) Gravar();
  }

 private:
  // Writes the current row of the dataset.
  void Gravar() {
    const pl::TField* fe = ds_->FieldByName("CODIGOEMPRESA");
    const pl::TField* fc = ds_->FieldByName("CODIGOFUNCCONTR");
    if (fe->IsNull() || fc->IsNull() || fe->AsInteger() <= 0 || fc->AsInteger() <= 0)
      throw pl::Exception("A rescisão precisa da empresa e do funcionário.");
    const int empresa = fe->AsInteger(), contrato = fc->AsInteger();
    const pl::TField* fcomp = ds_->FieldByName("COMPLEMENTAR");
    // A missing complement counts as 1, and this value, not the field, is used for the check, the
    // insert and the messages.
    const int complementar = fcomp->IsNull() ? 1 : fcomp->AsInteger();
    // The known pairs answer only for the company they were given for; a row of another company
    // still goes to the database.
    const bool existe =
        conhecidas_ && empresa == empresaConhecidas_
            ? conhecidas_->count({contrato, complementar}) > 0
            : pl::ExecutarSQL("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
                              "COMPLEMENTAR = :C",
                              pl::Variant(std::vector<pl::Variant>{empresa, contrato, complementar}))
                      ->Fields(0)
                      ->AsInteger() > 0;
    // Relacionar returns true when it has merged the row and raises otherwise, so the insert below
    // is reached only when no termination was found.
    if (existe && Relacionar(empresa, contrato, complementar)) return;
    std::string colunas, marcas;
    std::vector<pl::Variant> valores;
    // Adds a column, its marker and its value together so that the three stay aligned. The marker
    // takes the index the value is about to get, so the company is :P0, the contract :P1 and the
    // complement :P2.
    auto add = [&](const char* coluna, pl::Variant v) {
      colunas += (colunas.empty() ? "" : ", ") + std::string(coluna);
      marcas += (marcas.empty() ? ":P" : ", :P") + std::to_string(valores.size());
      valores.push_back(std::move(v));
    };
    for (const auto& c : kCampos) {
      const pl::TField* f = ds_->FieldByName(c.campo);
      if (std::string_view(c.campo) == "COMPLEMENTAR") {
        add(c.coluna, complementar);
      } else if (f->IsNull()) {
        // A null field is left out of the statement, so the column gets the table's own default.
        continue;
      } else if (std::string_view(c.campo) == "TIPOAFASTCAGED") {
        // The register keeps the CAGED movement as a number.
        const std::string t = pl::Trim(f->AsString());
        // Blank text leaves the column out, while text that is no number is stored as 0.
        if (!t.empty()) add(c.coluna, pl::StrToIntDef(t, 0));
      } else {
        add(c.coluna, f->AsVariant());
      }
    }
    // Without a connection module the row is written with user 0.
    add("CODIGOUSUARIO", pl::nDMConexao() ? pl::nDMConexao()->CodigoUsuario() : 0);
    add("DATAHORALCTO", pl::Variant::FromDate(pl::Now()));
    // Inside the caller's deferral scope the row may wait for its next round
    // trip (a failure raises there).
    pl::ExecutarSQLAdiavel("INSERT INTO RESCISAO (" + colunas + ") VALUES (" + marcas + ")", pl::Variant(valores));
    if (importacao_) return;
    // The inclusion waits in the history queue, as a clerk's would.
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM RESCISAOHS WHERE CODIGOEMPRESA = :E",
                               pl::Variant(empresa));
    // The next number of the company's queue: 1 when it is empty, 42 after a maximum of 41. It is
    // read as 64 bits.
    const std::int64_t seq = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsLargeInt()) + 1;
    pl::ExecutarSQLDireto("INSERT INTO RESCISAOHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, DATAINICIAL, "
                          "OPERACAO, DATAHORALCTO) VALUES (:E, :S, :F, :D, 1, :H)",
                          pl::Variant(std::vector<pl::Variant>{empresa, seq, contrato,
                                                               ds_->FieldByName("DATARESC")->AsVariant(),
                                                               pl::Variant::FromDate(pl::Now())}));
  }

  // A termination of the contract already there: an import relates the
  // staged one to it when it is of the same date and not calculated yet
  // (its row takes the staged values, as an inclusion would have written
  // them); otherwise the clerk is told which row to remove first.
  bool Relacionar(int empresa, int contrato, int complementar) {
    // Fetches the stored date and the number of calculated events in one read; a count above zero
    // means the termination was already calculated.
    auto d = pl::ExecutarSQL(
        "SELECT R.DATARESC, (SELECT COUNT(*) FROM RESCISAOEVENTO V WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA "
        "AND "
        "V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND V.COMPLEMENTAR = R.COMPLEMENTAR) FROM RESCISAO R WHERE "
        "R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :F AND R.COMPLEMENTAR = :C",
        pl::Variant(std::vector<pl::Variant>{empresa, contrato, complementar}));
    const pl::TField* data = ds_->FieldByName("DATARESC");
    // Only the calendar day counts, so 08:30 and midnight of one day match. A null date on either
    // side is no match and leads to the refusal below.
    const bool mesmaData = !d->Eof() && !d->Fields(0)->IsNull() && !data->IsNull() &&
                           pl::DateOf(d->Fields(0)->AsDateTime()) == pl::DateOf(data->AsDateTime());
    const bool calculada = !d->Eof() && d->Fields(1)->AsInteger() > 0;
    if (importacao_ && mesmaData && !calculada) {
      std::string sets;
      std::vector<pl::Variant> valores;
      for (const auto& c : kCampos) {
        const std::string_view campo = c.campo;
        // The key columns identify the row in the WHERE clause, so they are kept out of the SET
        // list.
        if (campo == "CODIGOEMPRESA" || campo == "CODIGOFUNCCONTR" || campo == "COMPLEMENTAR") continue;
        const pl::TField* f = ds_->FieldByName(c.campo);
        // Unlike the insert, a null field is written as null here, so that a value the stored row
        // had before doesn't survive the merge.
        pl::Variant v = f->IsNull() ? pl::Variant::Null() : f->AsVariant();
        if (campo == "TIPOAFASTCAGED" && !f->IsNull()) {
          const std::string t = pl::Trim(f->AsString());
          v = t.empty() ? pl::Variant::Null() : pl::Variant(pl::StrToIntDef(t, 0));
        }
        sets += (sets.empty() ? "" : ", ") + std::string(c.coluna) + " = :P" + std::to_string(valores.size());
        valores.push_back(std::move(v));
      }
      // The keys go last because their markers come after those of the SET list: 23 columns take
      // :P0 to :P22, then company, contract and complement follow.
      valores.insert(valores.end(), {empresa, contrato, complementar});
      pl::ExecutarSQLAdiavel("UPDATE RESCISAO SET " + sets +
                                 " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
                                 "COMPLEMENTAR = :C",
                             pl::Variant(valores));
      return true;
    }
    // Builds the part of the message that tells the clerk which row is in the way; the date is
    // added only if one was read.
    std::string qual = "empresa " + std::to_string(empresa) + ", complemento " + std::to_string(complementar);
    if (!d->Eof() && !d->Fields(0)->IsNull())
      qual += ", de " + pl::FormatDateTime("dd/mm/yyyy", d->Fields(0)->AsDateTime());
    if (calculada) qual += ", já calculada";
    throw pl::Exception(
        "O funcionário " + std::to_string(contrato) + " já possui rescisão lançada (" + qual +
        "). Exclua essa rescisão (e o cálculo dela) antes de gravar o desligamento importado; só "
        "uma rescisão da mesma data ainda não calculada é relacionada ao desligamento importado.");
  }

  std::unique_ptr<pl::TnClientDataSet> ds_;
  bool importacao_ = false;
  int empresaConhecidas_ = 0;
  // Null means that every check reads the database.
  const std::set<std::pair<int, int>>* conhecidas_ = nullptr;
};

}  // namespace staffdesk

// Makes the class creatable by name, which is how callers get it, since the class is declared in
// no header.
PL_REGISTER_CLASS(staffdesk::TnMoxDMRescisao);
