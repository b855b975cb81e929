#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"

#include <cmath>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

std::string MaiusculasSimples(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

namespace {

pl::Variant Data(const pl::Variant& v) {
  if (v.IsClear()) return pl::Variant::Null();
  return pl::Variant::FromDate(std::floor(v.AsDateTime()));
}

pl::Variant DataHora(const pl::Variant& v) {
  if (v.IsClear()) return pl::Variant::Null();
  return pl::Variant::FromDate(v.AsDateTime());
}

}  // namespace

bool TnMoxImportacaoESocialHistoricoContr::PersistirDados() {
  return GravarEmTransacao([&] {
    auto existe = pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE IDEVENTO = :PID", pl::Variant(IdEvento));
    if (existe->Fields(0)->AsInteger() > 0) throw pl::Exception(" Pois foi identificado outro XML para este Histórico Contratual.");
    auto seq = pl::ExecutarSQL("SELECT MAX(SEQ) AS ULTIMO FROM IMPXMLHISTORICOCONTR WHERE CODIGOEMPRESA = :PEMPRESA",
                               pl::Variant(CodigoEmpresa));
    const int proximo = seq->FieldByName("ULTIMO")->AsInteger() + 1;
    // The job of a staged job that fits, else the change's own.
    std::string codCargo = CodigoCargo, nmCargo = NomeCargo, codCbo = CodigoCBO;
    auto cargo = pl::ExecutarSQL(
        "SELECT CODCARGOXML, NOMECARGO, CODIGOCBO FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = :PEMPRESA AND "
        "((NOMECARGO = :PNOME AND CODIGOCBO = :PCBO) OR CODCARGOXML = :PCODIGO) ORDER BY CODIGOEMPRESA, SEQ",
        pl::Variant(std::vector<pl::Variant>{CodigoEmpresa, NomeCargo, CodigoCBO, CodigoCargo}));
    if (!cargo->Eof()) {
      codCargo = cargo->FieldByName("CODCARGOXML")->AsString();
      nmCargo = cargo->FieldByName("NOMECARGO")->AsString();
      codCbo = cargo->FieldByName("CODIGOCBO")->AsString();
    }
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ, CPFTRAB, MATRICULA, CODCATEG, DTALTERACAO, DTEF, "
        "DSCALTERACAO, CNPJSINDCATEGPROF, CODFUNCAO, NMFUNCAO, CBOFUNCAO, VRSALFX, UNDSALFIXO, DSCSALVAR, TPINSC, "
        "LOCALTRABALHO, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN, RECIBO, ESOCIALVERSAO, EVENTO, STATUSFUNCARGO, "
        "STATUSFUNCSALARIO, STATUSFUNCSINDICATO, STATUSFUNLOCAL, STATUSFUNCESCALA, TPREGJOR, DESCANOADMISSAO, "
        "DESCCONTRIBSIND, DESCCUSTCONFED, DESCMENSSIND, DESCONTAREVSAL, DESCTAXAASSIST, SINDICALIZADO, IDEVENTO, "
        "NRRECIBO, SEQIMPORTACAO, DTHORAPROCESSAMENTO, CODCARGO, NMCARGO, CODCBO) VALUES (:P1, :P2, :P3, :P4, :P5, "
        ":P6, :P7, :P8, :P9, :P10, :P11, :P12, :P13, :P14, :P15, :P16, :P17, :P18, :P19, :P20, :P21, :P22, :P23, "
        ":P24, :P25, :P26, :P27, :P28, :P29, :P30, :P31, :P32, :P33, :P34, :P35, :P36, :P37, :P38, :P39, :P40, :P41, "
        ":P42, :P43, :P44)",
        pl::Variant(std::vector<pl::Variant>{
            CodigoEmpresa, proximo, CPFTrab, MatriculaESocial, CategoriaEsocial, Data(DataAlteracao), Data(DataEfeito),
            DescricaoAlteracao, CNPJSindicatoCategoriaProfissional, CodigoFuncao, NomeFuncao, CBOFuncao, ValorSalario,
            TipoSalario, DescricaoSalario, TipoInscricao, LocalTrabalho, QuantidadeHorasSem, TipoJornada, TempoParcial,
            DescricaoTipoJornada, ReciboESocial, pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute), Evento,
            StatusCargo, StatusSalario, StatusSindicato, StatusLocal, StatusEscala, TipoRegimeJornada, 0, 0, 0, 0, 0, 0,
            0, IdEvento, NrRecibo, SequenciaImportacao, DataHora(DataHoraProcessamento), codCargo,
            MaiusculasSimples(nmCargo), codCbo}));
  });
}

}  // namespace staffdesk
