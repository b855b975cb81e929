#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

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

// A staged event refused (already staged).
class ERecusaHistorico : public pl::Exception {
 public:
  using pl::Exception::Exception;
};

const char* const kInsercao =
    "INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ, CPFTRAB, MATRICULA, CODCATEG, DTALTERACAO, DTEF, "
    "DSCALTERACAO, CNPJSINDCATEGPROF, CODFUNCAO, NMFUNCAO, CBOFUNCAO, VRSALFX, UNDSALFIXO, DSCSALVAR, TPINSC, "
    "LOCALTRABALHO, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN, RECIBO, ESOCIALVERSAO, EVENTO, STATUSFUNCARGO, "
    "STATUSFUNCSALARIO, STATUSFUNCSINDICATO, STATUSFUNLOCAL, STATUSFUNCESCALA, TPREGJOR, DESCANOADMISSAO, "
    "DESCCONTRIBSIND, DESCCUSTCONFED, DESCMENSSIND, DESCONTAREVSAL, DESCTAXAASSIST, SINDICALIZADO, IDEVENTO, "
    "NRRECIBO, SEQIMPORTACAO, DTHORAPROCESSAMENTO, CODCARGO, NMCARGO, CODCBO) VALUES (:P1, :P2, :P3, :P4, :P5, "
    ":P6, :P7, :P8, :P9, :P10, :P11, :P12, :P13, :P14, :P15, :P16, :P17, :P18, :P19, :P20, :P21, :P22, :P23, "
    ":P24, :P25, :P26, :P27, :P28, :P29, :P30, :P31, :P32, :P33, :P34, :P35, :P36, :P37, :P38, :P39, :P40, :P41, "
    ":P42, :P43, :P44)";

// The staged row's values (SEQ in `proximo`), the batch's knowledge used
// when there is one; raises ERecusaHistorico for an event already staged.
std::vector<pl::Variant> ValoresDoHistorico(const TnMoxImportacaoESocialHistoricoContr& h, TLoteHistoricoContr* lote,
                                            int& proximoSeq) {
  bool existe;
  if (lote)
    existe = lote->ids.count(h.IdEvento) != 0;
  else
    existe = pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE IDEVENTO = :PID", pl::Variant(h.IdEvento))
                 ->Fields(0)
                 ->AsInteger() > 0;
  if (existe) throw ERecusaHistorico(" Pois foi identificado outro XML para este Histórico Contratual.");
  std::optional<int> ultima;
  if (lote && lote->ultimaSeq.count(h.CodigoEmpresa)) ultima = lote->ultimaSeq[h.CodigoEmpresa];
  if (!ultima) {
    auto seq = pl::ExecutarSQL("SELECT MAX(SEQ) AS ULTIMO FROM IMPXMLHISTORICOCONTR WHERE CODIGOEMPRESA = :PEMPRESA",
                               pl::Variant(h.CodigoEmpresa));
    ultima = seq->FieldByName("ULTIMO")->AsInteger();
    if (lote) lote->ultimaSeq[h.CodigoEmpresa] = *ultima;
  }
  const int proximo = *ultima + 1;
  // The job of a staged job that fits, else the change's own.
  std::string codCargo = h.CodigoCargo, nmCargo = h.NomeCargo, codCbo = h.CodigoCBO;
  const auto chave = std::make_tuple(h.CodigoEmpresa, h.NomeCargo, h.CodigoCBO, h.CodigoCargo);
  std::optional<TLoteHistoricoContr::TCargo> achado;
  if (lote && lote->cargos.count(chave)) achado = lote->cargos[chave];
  if (!achado) {
    auto cargo = pl::ExecutarSQL(
        "SELECT CODCARGOXML, NOMECARGO, CODIGOCBO FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = :PEMPRESA AND "
        "((NOMECARGO = :PNOME AND CODIGOCBO = :PCBO) OR CODCARGOXML = :PCODIGO) ORDER BY CODIGOEMPRESA, SEQ",
        pl::Variant(std::vector<pl::Variant>{h.CodigoEmpresa, h.NomeCargo, h.CodigoCBO, h.CodigoCargo}));
    achado.emplace();
    if (!cargo->Eof())
      *achado = std::make_tuple(cargo->FieldByName("CODCARGOXML")->AsString(),
                                cargo->FieldByName("NOMECARGO")->AsString(),
                                cargo->FieldByName("CODIGOCBO")->AsString());
    if (lote) lote->cargos.emplace(chave, *achado);
  }
  if (*achado) std::tie(codCargo, nmCargo, codCbo) = **achado;
  proximoSeq = proximo;
  return std::vector<pl::Variant>{
      h.CodigoEmpresa, proximo, h.CPFTrab, h.MatriculaESocial, h.CategoriaEsocial, Data(h.DataAlteracao), Data(h.DataEfeito),
      h.DescricaoAlteracao, h.CNPJSindicatoCategoriaProfissional, h.CodigoFuncao, h.NomeFuncao, h.CBOFuncao, h.ValorSalario,
      h.TipoSalario, h.DescricaoSalario, h.TipoInscricao, h.LocalTrabalho, h.QuantidadeHorasSem, h.TipoJornada, h.TempoParcial,
      h.DescricaoTipoJornada, h.ReciboESocial, pl::TneSocialVersaoLeiauteEnum::EnumToValue(h.VersaoLeiaute), h.Evento,
      h.StatusCargo, h.StatusSalario, h.StatusSindicato, h.StatusLocal, h.StatusEscala, h.TipoRegimeJornada, 0, 0, 0, 0, 0, 0,
      0, h.IdEvento, h.NrRecibo, h.SequenciaImportacao, DataHora(h.DataHoraProcessamento), codCargo,
      MaiusculasSimples(nmCargo), codCbo};
}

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
  if (con->InTransaction(1) || TnLoteArquivosImportados::Atual()) {
    if (!TnMoxImportacaoESocialHistoricoContr::PersistirEmBloco(GetValues())) Base::Persistir();
    return;
  }
  TnLoteArquivosImportados movimento;
  pl::TTransacao t(con, 1);
  std::set<int> empresas;
  for (const auto* r : GetValues()) empresas.insert(r->CodigoEmpresa);
  TravarImportacaoEmpresas(empresas);
  if (!TnMoxImportacaoESocialHistoricoContr::PersistirEmBloco(GetValues())) Base::Persistir();
  movimento.Registrar();
  t.Commit();
  movimento.Concluir();
}

bool TnMoxImportacaoESocialHistoricoContr::PersistirDados() {
  TLoteHistoricoContr* lote = TLoteHistoricoContr::Atual();
  return GravarEmTransacao([&] {
    int proximo = 0;
    pl::ExecutarSQLDireto(kInsercao, pl::Variant(ValoresDoHistorico(*this, lote, proximo)));
    if (lote) {
      lote->ids.insert(IdEvento);
      lote->ultimaSeq[CodigoEmpresa] = proximo;
    }
  });
}

bool TnMoxImportacaoESocialHistoricoContr::PersistirEmBloco(
    const std::vector<TnMoxImportacaoESocialHistoricoContr*>& registros) {
  TLoteHistoricoContr* lote = TLoteHistoricoContr::Atual();
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!lote || !con || !con->InTransaction(1) || registros.size() < 2) return false;
  // All the accepted rows in one statement under a save point; any failure
  // undoes it and the records are written one by one as before.
  const TLoteHistoricoContr antes = *lote;
  std::vector<std::vector<pl::Variant>> linhas;
  std::vector<std::string> recusas(registros.size());
  {
    pl::TSavePoint ponto(con);
    try {
      for (std::size_t i = 0; i < registros.size(); ++i) {
        const TnMoxImportacaoESocialHistoricoContr& h = *registros[i];
        try {
          int proximo = 0;
          linhas.push_back(ValoresDoHistorico(h, lote, proximo));
          lote->ids.insert(h.IdEvento);
          lote->ultimaSeq[h.CodigoEmpresa] = proximo;
        } catch (const ERecusaHistorico& e) {
          recusas[i] = e.what();
        }
      }
      if (!linhas.empty()) pl::ExecutarSQLLote(kInsercao, linhas);
      ponto.Liberar();
    } catch (const std::exception&) {
      ponto.Desfazer();
      *lote = antes;
      return false;
    }
  }
  // What each record would have given on its own: the refusal's message and
  // failed file, the written one's file into "Importados".
  for (std::size_t i = 0; i < registros.size(); ++i) {
    TnMoxImportacaoESocialHistoricoContr& h = *registros[i];
    if (recusas[i].empty()) {
      ArquivoImportado(h.Diretorio, h.NomeArquivo);
    } else {
      h.GravarEmTransacao([&] { throw pl::Exception(recusas[i]); });
      RegistrarXmlErroDownload(h.Diretorio, h.NomeArquivo, h.Evento, h.MensagemErro);
    }
  }
  return true;
}

}  // namespace staffdesk
