#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PorChaves.h"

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

// What a list's batch knows of the staged rows: the events already staged
// among its records', the last SEQ of each company and the staged jobs
// found, kept while the list persists (it writes nothing else).
struct TLoteHistoricoContr {
  std::set<std::string> ids;  // events staged, read and written
  std::map<int, int> ultimaSeq;
  using TCargo = std::optional<std::tuple<std::string, std::string, std::string>>;
  std::map<std::tuple<int, std::string, std::string, std::string>, TCargo> cargos;

  static TLoteHistoricoContr*& Atual() {
    thread_local TLoteHistoricoContr* atual = nullptr;
    return atual;
  }
};

}  // namespace

void TnMoxSingletonListaHistoricoContr::Persistir() {
  using Base = TnMoxSingletonListaRegistro<TnMoxImportacaoESocialHistoricoContr,
                                           &TnMoxImportacaoESocialHistoricoContr::PersistirDados>;
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con || TLoteHistoricoContr::Atual()) return Base::Persistir();
  TLoteHistoricoContr lote;
  std::vector<pl::Variant> ids;
  for (const auto* r : GetValues()) ids.emplace_back(r->IdEvento);
  pl::ExecutarPorChaves("SELECT IDEVENTO FROM IMPXMLHISTORICOCONTR WHERE IDEVENTO IN (", ids,
                        [&](const pl::TnClientDataSet& ds) { lote.ids.insert(ds.Fields(0)->AsString()); });
  struct Escopo {
    explicit Escopo(TLoteHistoricoContr* l) { TLoteHistoricoContr::Atual() = l; }
    ~Escopo() { TLoteHistoricoContr::Atual() = nullptr; }
  } escopo(&lote);
  if (con->InTransaction(1) || TnLoteArquivosImportados::Atual()) return Base::Persistir();
  TnLoteArquivosImportados movimento;
  pl::TTransacao t(con, 1);
  Base::Persistir();
  movimento.Registrar();
  t.Commit();
  movimento.Concluir();
}

bool TnMoxImportacaoESocialHistoricoContr::PersistirDados() {
  TLoteHistoricoContr* lote = TLoteHistoricoContr::Atual();
  return GravarEmTransacao([&] {
    bool existe;
    if (lote)
      existe = lote->ids.count(IdEvento) != 0;
    else
      existe = pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE IDEVENTO = :PID", pl::Variant(IdEvento))
                   ->Fields(0)
                   ->AsInteger() > 0;
    if (existe) throw pl::Exception(" Pois foi identificado outro XML para este Histórico Contratual.");
    std::optional<int> ultima;
    if (lote && lote->ultimaSeq.count(CodigoEmpresa)) ultima = lote->ultimaSeq[CodigoEmpresa];
    if (!ultima) {
      auto seq = pl::ExecutarSQL("SELECT MAX(SEQ) AS ULTIMO FROM IMPXMLHISTORICOCONTR WHERE CODIGOEMPRESA = :PEMPRESA",
                                 pl::Variant(CodigoEmpresa));
      ultima = seq->FieldByName("ULTIMO")->AsInteger();
      if (lote) lote->ultimaSeq[CodigoEmpresa] = *ultima;
    }
    const int proximo = *ultima + 1;
    // The job of a staged job that fits, else the change's own.
    std::string codCargo = CodigoCargo, nmCargo = NomeCargo, codCbo = CodigoCBO;
    const auto chave = std::make_tuple(CodigoEmpresa, NomeCargo, CodigoCBO, CodigoCargo);
    std::optional<TLoteHistoricoContr::TCargo> achado;
    if (lote && lote->cargos.count(chave)) achado = lote->cargos[chave];
    if (!achado) {
      auto cargo = pl::ExecutarSQL(
          "SELECT CODCARGOXML, NOMECARGO, CODIGOCBO FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = :PEMPRESA AND "
          "((NOMECARGO = :PNOME AND CODIGOCBO = :PCBO) OR CODCARGOXML = :PCODIGO) ORDER BY CODIGOEMPRESA, SEQ",
          pl::Variant(std::vector<pl::Variant>{CodigoEmpresa, NomeCargo, CodigoCBO, CodigoCargo}));
      achado.emplace();
      if (!cargo->Eof())
        *achado = std::make_tuple(cargo->FieldByName("CODCARGOXML")->AsString(),
                                  cargo->FieldByName("NOMECARGO")->AsString(),
                                  cargo->FieldByName("CODIGOCBO")->AsString());
      if (lote) lote->cargos.emplace(chave, *achado);
    }
    if (*achado) std::tie(codCargo, nmCargo, codCbo) = **achado;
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
    if (lote) {
      lote->ids.insert(IdEvento);
      lote->ultimaSeq[CodigoEmpresa] = proximo;
    }
  });
}

}  // namespace staffdesk
