// Receipts recovered from the stored returns of the batches: each waiting
// transaction found in its batch's return gets the answer code, the receipt
// and the resulting status.
#include <map>
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialRetorno.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"

namespace staffdesk {

// One answer of the government for one event of a returned batch.
struct TRetornoEvento {
  std::string ID;
  int Status = 0;
  std::string Recibo;
};

class TnMoxDPESocialRecuperaRecibo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\100 Correção";
    a.SetCaption("Recuperar Número de Recibo da Transação - e-Social");
    a.MenuIndex = 260;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Recuperar Número de Recibo da Transação - e-Social";
  }

  void Executar() override;

 private:
  std::string FiltroEmpresa(const char* coluna) const {
    return pl::FilterInterval(coluna, pl::Trim(Param("pCodigoEmpresa")));
  }
  void ColetarRetornos(const pl::TnXMLDocument& doc);
  int NovoStatus(std::int64_t transacao, int codigo) const;

  std::unique_ptr<pl::TnClientDataSet> FCurTransacaoSemRecibo;
  std::unique_ptr<pl::TnClientDataSet> FCurTransacaoExcluidas;
  std::unique_ptr<std::map<std::string, TRetornoEvento>> FRetornoEventoDic;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPESocialRecuperaRecibo::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = pl::TnTipoValor::Intervalo},
};
std::span<const pl::ParamItemDef> TnMoxDPESocialRecuperaRecibo::FormParams() const { return Form; }

void TnMoxDPESocialRecuperaRecibo::ColetarRetornos(const pl::TnXMLDocument& doc) {
  pl::TnXMLNode eventos = doc.Node("eSocial/retornoProcessamentoLoteEventos/retornoEventos");
  if (eventos.IsNull())
    throw pl::Exception("O retorno do lote não tem o elemento eSocial/retornoProcessamentoLoteEventos/retornoEventos.");
  for (const pl::TnXMLNode& evento : eventos.ChildNodes()) {
    if (evento.LocalName() != "evento") continue;
    TRetornoEvento r;
    r.ID = evento.Attribute("Id");
    pl::TnXMLNode externo = evento.ChildNode("retornoEvento");
    auto filhos = externo.IsNull() ? std::vector<pl::TnXMLNode>() : externo.ChildNodes();
    pl::TnXMLNode interno = filhos.empty() ? pl::TnXMLNode() : filhos.front().ChildNode("retornoEvento");
    if (interno.IsNull())
      throw pl::Exception("O retorno do evento " + r.ID + " não tem o elemento retornoEvento/eSocial/retornoEvento.");
    r.Status = static_cast<int>(interno.GetInteger("processamento/cdResposta"));
    pl::TnXMLNode recibo = interno.ChildNode("recibo");
    if (!recibo.IsNull() && !recibo.ChildNodes().empty()) r.Recibo = pl::Trim(recibo.Value("nrRecibo"));
    (*FRetornoEventoDic)[r.ID] = r;
  }
}

int TnMoxDPESocialRecuperaRecibo::NovoStatus(std::int64_t transacao, int codigo) const {
  if (codigo != 201 && codigo != 202) return 0;
  if (FCurTransacaoExcluidas->Locate("TRANSACAO", pl::Variant(static_cast<long long>(transacao)))) return 9;
  return codigo == 201 ? 8 : 15;
}

void TnMoxDPESocialRecuperaRecibo::Executar() {
  TnDMDovodOroza::Executar();
  // The batch's return is stored compressed: whether it names the event is
  // seen once it is read, not by the query.
  FCurTransacaoSemRecibo = pl::ExecutarSQL(
      "SELECT TRANSACAO.CODIGOEMPRESA, TRANSACAO.CODIGOESOCIALTRANSACAO, TRANSACAO.IDEVENTO, TRANSACAO.RECIBO, "
      "TRANSACAO.CODIGOESOCIALTRANSACAOLOTE, X.XMLRETORNO "
      "FROM ESOCIALTRANSACAO TRANSACAO "
      "JOIN ESOCIALTRANSACAO LOTE ON LOTE.CODIGOEMPRESA = TRANSACAO.CODIGOEMPRESA AND "
      "LOTE.CODIGOESOCIALTRANSACAO = TRANSACAO.CODIGOESOCIALTRANSACAOLOTE "
      "JOIN ESOCIALXML X ON X.CODIGOEMPRESA = LOTE.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = "
      "LOTE.CODIGOESOCIALTRANSACAO "
      "WHERE TRANSACAO.STATUS IN (2, 5) " +
      FiltroEmpresa("TRANSACAO.CODIGOEMPRESA") +
      " AND TRANSACAO.IDEVENTO IS NOT NULL ORDER BY TRANSACAO.CODIGOEMPRESA, TRANSACAO.CODIGOESOCIALTRANSACAO");
  FCurTransacaoExcluidas = pl::ExecutarSQL(
      "SELECT D.CODIGOESOCIALTRANSACAOEXC TRANSACAO FROM ESOCIALDADOSS3000 D "
      "JOIN ESOCIALTRANSACAO EST ON EST.CODIGOEMPRESA = D.CODIGOEMPRESA AND EST.CODIGOESOCIALTRANSACAO = "
      "D.CODIGOESOCIALTRANSACAO "
      "JOIN ESOCIALTRANSACAO EXC ON EXC.CODIGOEMPRESA = D.CODIGOEMPRESA AND EXC.CODIGOESOCIALTRANSACAO = "
      "D.CODIGOESOCIALTRANSACAOEXC "
      "WHERE EST.EVENTO = 'S-3000' AND EST.STATUS IN (8, 15) AND EXC.STATUS <> 9 " +
      FiltroEmpresa("EST.CODIGOEMPRESA") +
      " UNION ALL SELECT EST.CODIGOESOCIALTRANSACAORETIF TRANSACAO FROM ESOCIALTRANSACAO EST WHERE EST.STATUS = 9 " +
      FiltroEmpresa("EST.CODIGOEMPRESA") + " AND EST.CODIGOESOCIALTRANSACAORETIF IS NOT NULL ORDER BY 1");
  try {
    struct TLinha {
      int empresa;
      std::int64_t transacao;
      int codigo, status;
      std::string recibo;
    };
    std::vector<TLinha> linhas;
    if (!FCurTransacaoSemRecibo->IsEmpty()) {
      FRetornoEventoDic = std::make_unique<std::map<std::string, TRetornoEvento>>();
      std::map<std::string, bool> lidos;  // batch -> read
      for (FCurTransacaoSemRecibo->First(); !FCurTransacaoSemRecibo->Eof(); FCurTransacaoSemRecibo->Next()) {
        const std::string lote = FCurTransacaoSemRecibo->FieldByName("CODIGOEMPRESA")->AsString() + "|" +
                                 FCurTransacaoSemRecibo->FieldByName("CODIGOESOCIALTRANSACAOLOTE")->AsString();
        const std::string xml = pl::DescompactarXML(FCurTransacaoSemRecibo->FieldByName("XMLRETORNO")->AsString());
        const std::string id = FCurTransacaoSemRecibo->FieldByName("IDEVENTO")->AsString();
        if (xml.find(id) == std::string::npos || lidos[lote]) continue;
        lidos[lote] = true;
        pl::RecusarDeclaracaoDTD(xml, "lote " + FCurTransacaoSemRecibo->FieldByName("CODIGOESOCIALTRANSACAOLOTE")->AsString());
        pl::TnXMLDocument doc;
        doc.LoadFromText(xml);
        ColetarRetornos(doc);
      }
      for (FCurTransacaoSemRecibo->First(); !FCurTransacaoSemRecibo->Eof(); FCurTransacaoSemRecibo->Next()) {
        auto it = FRetornoEventoDic->find(FCurTransacaoSemRecibo->FieldByName("IDEVENTO")->AsString());
        if (it == FRetornoEventoDic->end()) continue;
        const std::int64_t transacao = FCurTransacaoSemRecibo->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt();
        const int status = NovoStatus(transacao, it->second.Status);
        if (status == 0) continue;
        linhas.push_back({FCurTransacaoSemRecibo->FieldByName("CODIGOEMPRESA")->AsInteger(), transacao,
                          it->second.Status, status, it->second.Recibo});
      }
    }
    // The receipt and the code come from outside: bound, never pasted.
    std::vector<std::vector<pl::Variant>> valores;
    for (const TLinha& l : linhas)
      valores.push_back({pl::Variant(l.status), pl::Variant(l.recibo), pl::Variant(std::to_string(l.codigo)),
                         pl::Variant(l.empresa), pl::Variant(static_cast<long long>(l.transacao))});
    if (!valores.empty()) {
      try {
        pl::TTransacao t;
        pl::ExecutarSQLLote("UPDATE ESOCIALTRANSACAO SET STATUS = :S, RECIBO = :R, CODIGORESPOSTAESOCIAL = :C "
                            "WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                            valores);
        t.Commit();
      } catch (const std::exception&) {
        throw pl::Exception("Recuperar Número de Recibo da Transação - e-Social");
      }
    }
    MsgTree(5, "Processo concluído.");
  } catch (const std::exception& e) {
    MsgTree(0, std::string("Ocorreu erro: ") + e.what());
  }
  FRetornoEventoDic.reset();
  FCurTransacaoSemRecibo.reset();
  FCurTransacaoExcluidas.reset();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPESocialRecuperaRecibo);
