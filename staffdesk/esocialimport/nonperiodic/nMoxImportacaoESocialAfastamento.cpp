#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialAfastamento.h"

#include <cmath>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/engine/nMoxListasLoteImportacao.h"

namespace staffdesk {

namespace {

pl::Variant Data(const pl::Variant& v) {
  return v.IsClear() ? pl::Variant::Null() : pl::Variant::FromDate(std::floor(v.AsDateTime()));
}

const char* const kColunas[] = {
    "CODIGOEMPRESA", "IDEVENTO",      "CPFTRAB",        "MATRICULA",    "CODCATEG",
    "DTINIAFAST",    "CODMOTAFAST",   "INFOMESMOMTV",   "PERAQUISDTINICIO", "PERAQUISDTFIM",
    "DTTERMAFAST",   "TPACIDTRANSITO", "RECIBO",        "ESOCIALVERSAO", "EVENTO",
    "STATUSAFASTAMENTO", "STATUSFERIAS", "NRRECIBO",    "SEQIMPORTACAO", "DTHORAPROCESSAMENTO"};

}  // namespace

bool TnMoxImportacaoESocialAfastamento::PersistirDados() {
  return GravarEmTransacao([&] {
    const std::vector<pl::Variant> chave{CodigoEmpresa, IDEvento};
    auto atual = pl::ExecutarSQL(
        "SELECT DTHORAPROCESSAMENTO, STATUSAFASTAMENTO, STATUSFERIAS FROM IMPXMLAFASTAMENTORELAC "
        "WHERE CODIGOEMPRESA = :E AND IDEVENTO = :I",
        pl::Variant(chave));
    const std::vector<pl::Variant> valores{
        CodigoEmpresa, IDEvento, CPFTrab, MatriculaESocial, CategoriaEsocial, Data(DataInicioAfastamento),
        CodigoMotivoAfastamento, InfoMesmoMotivo, Data(PerAquisDataInicio), Data(PerAquisDataFim),
        Data(DataTerminoAfastamento), TipoAcidenteTransito, ReciboESocial,
        pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute), Evento, StatusAfastamento, StatusFerias, NrRecibo,
        SequenciaImportacao,
        DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                        : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime())};
    std::string sql;
    std::vector<pl::Variant> parametros = valores;
    if (atual->Eof()) {
      std::string nomes, marcas;
      for (std::size_t i = 0; i < std::size(kColunas); ++i) {
        nomes += (i ? ", " : "") + std::string(kColunas[i]);
        marcas += (i ? ", :C" : ":C") + std::to_string(i);
      }
      sql = "INSERT INTO IMPXMLAFASTAMENTORELAC (" + nomes + ") VALUES (" + marcas + ")";
    } else {
      // Compared in whole seconds; an event without processing time never
      // replaces a staged one.
      const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
      const double novo =
          DataHoraProcessamento.IsClear() ? -1 : SegundosProcessamento(DataHoraProcessamento.AsDateTime());
      if (novo < 0 || (!f->IsNull() && SegundosProcessamento(f->AsDateTime()) >= novo))
        throw pl::Exception(
            " Pois foi identificado outro XML para este Afastamento com data/hora de processamento igual ou superior.");
      if (atual->FieldByName("STATUSAFASTAMENTO")->AsInteger() == 4 ||
          atual->FieldByName("STATUSFERIAS")->AsInteger() == 4)
        throw pl::Exception(" O registro já possuiu um cadastrado que foi gravado no sistema.");
      std::string sets;
      for (std::size_t i = 0; i < std::size(kColunas); ++i)
        sets += (i ? ", " : "") + std::string(kColunas[i]) + " = :C" + std::to_string(i);
      sql = "UPDATE IMPXMLAFASTAMENTORELAC SET " + sets + " WHERE CODIGOEMPRESA = :KE AND IDEVENTO = :KI";
      parametros.insert(parametros.end(), chave.begin(), chave.end());
    }
    atual.reset();
    pl::ExecutarSQLDireto(sql, pl::Variant(parametros));
  });
}

// Staged by the folder reader after each batch.
namespace {
[[maybe_unused]] const bool kListaLoteAfastamento = [] {
  RegistrarListaLoteImportacao(ListaLoteImportacao<TnInstanciaListaAfastamento>(40, "TnMoxSingletonListaAfastamento"));
  return true;
}();
}  // namespace

}  // namespace staffdesk
