// Leave utilities of eSocial: leaves whose end falls in a period marked as
// already sent (so no leave event is generated for them), and one leave's
// end date sent as a rectifying S-2230.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/HistoricoTransacao.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"

namespace staffdesk {

namespace {

int InteiroOuZero(const std::string& s) {
  const std::string t = pl::Trim(s);
  if (t.empty()) return 0;
  try {
    return std::stoi(t);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// Marks the leaves of the chosen companies whose end date lies in the period
// as sent to eSocial. The leave history is not written for this run's own
// update (suppressed in its transaction only); other users keep theirs.
class TnMoxDPCorrecaoAfastamentoNaoEnviareSocial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "15 Utilitários\\410 Correção";
    a.SetCaption("Afastamento - Não enviar para o eSocial");
    a.MenuIndex = 320;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Afastamento - Não enviar para o eSocial";
  }
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamChange(item);
    if (item.Alias != "pCodigoGrupoProc") return;
    const bool semGrupo = pl::Trim(Param("pCodigoGrupoProc")).empty();
    EdRequiredField("pCodigoEmpresa", semGrupo);
    EdEnabledField("pCodigoEmpresa", semGrupo);
    if (!semGrupo) SetControlValues("pCodigoEmpresa", "");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    try {
      const std::string empresas = pl::Trim(pl::EmpresasGrupoCalculo(InteiroOuZero(Param("pCodigoGrupoProc")),
                                                                     pl::Trim(Param("pCodigoEmpresa")), true));
      std::string condicao = pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false);
      // no company (an empty group): nothing is marked
      if (condicao.empty()) condicao = "1 = 0";
      const pl::TDateTime inicio = pl::DateOf(Item("pDataInicio").GetAsDate());
      const pl::TDateTime fim = pl::DateOf(Item("pDataFinal").GetAsDate());
      pl::TTransacao t;
      pl::SuprimirHistoricoNaTransacao();
      pl::ExecutarSQLDireto(" UPDATE AFASTAMENTO    SET ENVIOUAFASTAMENTOESOCIAL = '1'  WHERE " + condicao +
                                "  AND DATATERMINO Between :DATAINICIO and :DATAFINAL ",
                            pl::VarArrayOf({pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)}));
      t.Commit();
      MsgTree(5, "Processo concluído com sucesso.");
    } catch (const std::exception& e) {
      MsgTree(6, std::string("Ocorreu um erro durante a execução do processo: ") + e.what());
    }
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPCorrecaoAfastamentoNaoEnviareSocial::Form[] = {
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataInicio", .Caption = "Data Inicio do Termino do Afastamento", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Data final do Termino do Afastamento", .Dicionario = "DICDATA", .Requerid = true},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrecaoAfastamentoNaoEnviareSocial::FormParams() const { return Form; }

// One leave of one contract marked as sent, and its end date recorded as a
// rectification of the leave's S-2230. All in one transaction: a refused or
// failed run writes nothing.
class TnMoxDPTransFeriasDataFim : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "15 Utilitários\\410 Correção";
    a.SetCaption("Transações eSocial - Afastamentos (Data Fim)");
    a.MenuIndex = 220;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Transações eSocial - Afastamentos (Data Fim)";
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    const int empresa = InteiroOuZero(Param("pCodigoEmpresa"));
    const int contrato = InteiroOuZero(Param("pCodigoFuncContr"));
    const pl::TDateTime dataAfast = pl::DateOf(Item("pDataAfast").GetAsDate());
    const int seq = InteiroOuZero(Param("pSeq"));
    // The situation's code is text here: read as a number, empty counts as 0.
    auto afast = pl::ExecutarSQL(
        " SELECT AFA.CODIGOEMPRESA, AFA.DATATERMINO, SIT.AFASTAMENTOESOCIAL  FROM AFASTAMENTO AFA  JOIN "
        "SITUACAO SIT "
        "   ON SIT.CODIGOSIT = AFA.CODIGOSIT  WHERE AFA.CODIGOEMPRESA = :CODIGOEMPRESA    AND "
        "AFA.CODIGOFUNCCONTR = "
        ":CODIGOFUNCCONTR    AND AFA.DATAAFAST = :DATAAFAST    AND AFA.SEQ = :SEQ ",
        pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(dataAfast), seq}));
    bool eSocial = false;
    std::string motivo;
    if (!afast->Eof()) {
      motivo = afast->FieldByName("AFASTAMENTOESOCIAL")->AsString();
      const std::string s = pl::Trim(motivo);
      eSocial = !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && InteiroOuZero(s) > 0;
    }
    if (!eSocial) throw pl::Exception("Não foi localizado nenhum afastamento com os parâmetros informados.");
    if (afast->FieldByName("DATATERMINO")->IsNull())
      throw pl::Exception("O afastamento informado não tem data de término.");
    afast.reset();

    // The leaves that go on one another, each the next day with the same
    // eSocial motive (a sickness's employer days, then the benefit), are
    // one leave in eSocial: its S-2230 is the first row's, its end the last
    // row's, whichever row is given.
    const Cadeia cadeia = CadeiaDoAfastamento(empresa, contrato, dataAfast, seq, motivo);
    if (cadeia.Fim == 0)
      throw pl::Exception(
          "O afastamento informado continua no de " +
          pl::FormatDateTime("dd/mm/yyyy", cadeia.Linhas.back().first) +
          " (mesmo motivo do eSocial), ainda sem data de término: o fim do afastamento não foi "
          "enviado. Grave o término e rode de novo.");
    const pl::TDateTime inicio = cadeia.Linhas.front().first;

    pl::TTransacao t;
    for (const auto& [data, linha] : cadeia.Linhas)
      pl::ExecutarSQLDireto(
          "UPDATE AFASTAMENTO SET ENVIOUAFASTAMENTOESOCIAL = CAST(1 AS VARCHAR(1)) WHERE CODIGOEMPRESA = "
          ":CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAAFAST = :DATAAFAST AND SEQ = :SEQ ",
          pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(data), linha}));
    if (!pl::TnMoxeSocialGravarEventoS2200::JaExisteTransacaoS2200Processada(empresa, contrato))
      throw pl::Exception("Não foi localizada nenhuma transação S-2200 para estes parâmetros.");
    // The leave's processed S-2230 (its transaction date is the leave's start).
    auto s2230 = pl::ExecutarSQL(
        "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2230 D ON "
        "D.CODIGOEMPRESA = "
        "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E "
        "AND "
        "T.EVENTO = 'S-2230' AND T.STATUS IN (8, 15) AND D.CODIGOFUNCCONTR = :C AND T.DATA = :D",
        pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(inicio)}));
    if (s2230->Fields(0)->IsNull())
      throw pl::Exception("Não foi localizada nenhuma transação S-2230 processada para este afastamento.");
    const std::int64_t original = s2230->Fields(0)->AsLargeInt();
    const std::string afastamento = "Fim do afastamento de " + pl::FormatDateTime("dd/mm/yyyy", inicio) +
                                    " (" + pl::FormatDateTime("dd/mm/yyyy", cadeia.Fim) + ")";
    // The leave's event in force: the S-2230 or its newest rectification.
    // One that declares this end already is left as it is (run again, the
    // screen writes no second rectification); a pending one is replaced; a
    // processed one is what the new rectification rectifies.
    const Vigente v = VigenteDaCadeia(empresa, original);
    if (v.Termino == pl::FormatDateTime("yyyy-mm-dd", cadeia.Fim)) {
      t.Commit();
      MsgTree(pl::ntMsgInformacao, afastamento + " já declarado pelo S-2230 (transação " +
                                       std::to_string(v.Transacao) + ", " + v.Situacao +
                                       "): nada foi gravado.");
      return;
    }
    using St = pl::TneSocialStatusTransacao;
    if (v.Status == St::nstEmLote || v.Status == St::nstAgendadaFalhaComunicacao ||
        v.Status == St::nstErroDesconhecidoServidor)
      throw pl::Exception(
          "O S-2230 do afastamento (transação " + std::to_string(v.Transacao) +
          ") foi enviado ao eSocial e aguarda o retorno: processe o retorno antes de gravar o fim "
          "do afastamento.");
    std::int64_t alvo = v.Transacao, substituida = 0;
    if (v.Transacao != original && !Processado(v.Status)) {
      // a pending rectification of another end: this end in its place
      alvo = v.Retificada;
      substituida = v.Transacao;
      pl::ExecutarSQLDireto(
          "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
          pl::VarArrayOf(
              {static_cast<int>(St::nstSubstituida), empresa, static_cast<long long>(substituida)}));
    }
    const std::int64_t gravada =
        pl::TnMoxeSocialGravarEventoS2230::GravarEventoS2230DataFim(empresa, contrato, alvo, cadeia.Fim);
    t.Commit();
    MsgTree(pl::ntMsgConfirmacao,
            afastamento + " gravado como retificação do S-2230 (transação " + std::to_string(alvo) +
                "): transação " + std::to_string(gravada) +
                (substituida != 0 ? ", no lugar da retificação ainda não enviada (transação " +
                                        std::to_string(substituida) + ")"
                                  : std::string()) +
                ".");
  }

 private:
  // The rows of one leave in start order (start, sequence) and the last
  // row's end (0 while it runs).
  struct Cadeia {
    std::vector<std::pair<pl::TDateTime, int>> Linhas;
    pl::TDateTime Fim = 0;
  };
  static bool Processado(pl::TneSocialStatusTransacao s) {
    for (pl::TneSocialStatusTransacao p : pl::StatusProcessados())
      if (s == p) return true;
    return false;
  }
  // The newest transaction of a leave's S-2230 chain (the event and the
  // rectifications of it, of them in turn) that still counts and eSocial
  // did not refuse, with the end its stored XML declares ("" none).
  struct Vigente {
    std::int64_t Transacao = 0, Retificada = 0;
    pl::TneSocialStatusTransacao Status = pl::TneSocialStatusTransacao::nstAgendada;
    std::string Termino, Situacao;
  };
  static Vigente VigenteDaCadeia(int empresa, std::int64_t original) {
    using St = pl::TneSocialStatusTransacao;
    std::vector<St> fora = pl::StatusDescartados();
    for (St r : {St::nstRejeitada, St::nstRejeitadaDuplicidade, St::nstRejeitadaIntervencao})
      fora.push_back(r);
    Vigente v;
    v.Transacao = original;
    for (int i = 0; i < 100; ++i) {
      auto d = pl::ExecutarSQL(
          "SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO = "
          "'S-2230' AND CODIGOESOCIALTRANSACAORETIF = :C AND STATUS NOT IN " +
              pl::TneSocialStatusTransacaoEnum::ValorParaSQL(fora),
          pl::VarArrayOf({empresa, static_cast<long long>(v.Transacao)}));
      if (d->Fields(0)->IsNull()) break;
      v.Retificada = v.Transacao;
      v.Transacao = d->Fields(0)->AsLargeInt();
    }
    auto t = pl::ExecutarSQL(
        "SELECT T.STATUS, X.XML FROM ESOCIALTRANSACAO T LEFT JOIN ESOCIALXML X ON X.CODIGOEMPRESA = "
        "T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E "
        "AND "
        "T.CODIGOESOCIALTRANSACAO = :C",
        pl::VarArrayOf({empresa, static_cast<long long>(v.Transacao)}));
    if (t->IsEmpty()) return v;
    v.Status = static_cast<St>(t->Fields(0)->AsInteger());
    v.Situacao = Processado(v.Status) ? "processado pelo eSocial" : "ainda não enviado";
    if (!t->Fields(1)->IsNull()) {
      const std::string xml = pl::DescompactarXML(t->Fields(1)->AsString());
      const std::string abre = "<dtTermAfast>";
      const std::size_t a = xml.find(abre);
      if (a != std::string::npos) v.Termino = xml.substr(a + abre.size(), 10);
    }
    return v;
  }
  static Cadeia CadeiaDoAfastamento(int empresa, int contrato, pl::TDateTime data, int seq,
                                    const std::string& motivo) {
    // the row ending the day before `dia` (or starting on `dia`) with the motive
    auto vizinha = [&](const char* coluna, pl::TDateTime dia) {
      return pl::ExecutarSQL(
          "SELECT A.DATAAFAST, A.SEQ, A.DATATERMINO FROM AFASTAMENTO A JOIN SITUACAO S ON "
          "S.CODIGOSIT = A.CODIGOSIT WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND "
          "A." +
              std::string(coluna) + " = :D AND S.AFASTAMENTOESOCIAL = :M ORDER BY A.DATAAFAST, A.SEQ",
          pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(dia), motivo}));
    };
    Cadeia c;
    c.Linhas.emplace_back(data, seq);
    for (int i = 0; i < 100; ++i) {
      auto antes = vizinha("DATATERMINO", c.Linhas.front().first - 1);
      if (antes->Eof()) break;
      c.Linhas.insert(c.Linhas.begin(),
                      {pl::DateOf(antes->Fields(0)->AsDateTime()), antes->Fields(1)->AsInteger()});
    }
    auto fimDe = [&](pl::TDateTime dia, int linha) {
      auto ds = pl::ExecutarSQL(
          "SELECT DATATERMINO FROM AFASTAMENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
          "DATAAFAST = "
          ":D AND SEQ = :S",
          pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(dia), linha}));
      return ds->Eof() || ds->Fields(0)->IsNull() ? pl::TDateTime(0)
                                                  : pl::DateOf(ds->Fields(0)->AsDateTime());
    };
    c.Fim = fimDe(data, seq);
    for (int i = 0; c.Fim != 0 && i < 100; ++i) {
      auto depois = vizinha("DATAAFAST", c.Fim + 1);
      if (depois->Eof()) break;
      c.Linhas.emplace_back(pl::DateOf(depois->Fields(0)->AsDateTime()), depois->Fields(1)->AsInteger());
      c.Fim = depois->Fields(2)->IsNull() ? 0 : pl::DateOf(depois->Fields(2)->AsDateTime());
    }
    return c;
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPTransFeriasDataFim::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .Requerid = true},
    {.Alias = "pDataAfast", .Caption = "Data Afastamento", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pSeq", .Caption = "Sequência", .Requerid = true},
};
std::span<const pl::ParamItemDef> TnMoxDPTransFeriasDataFim::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoAfastamentoNaoEnviareSocial);
PL_REGISTER_CLASS(staffdesk::TnMoxDPTransFeriasDataFim);
