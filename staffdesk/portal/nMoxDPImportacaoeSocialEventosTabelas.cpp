#include "staffdesk/portal/nMoxDPImportacaoeSocialEventosTabelas.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"

using pl::Variant;

namespace staffdesk {

namespace {

using JS = TnMoxConstJSImpPortaleSocialEventos;

constexpr const char* kCaracteresFiltro = "0;1;2;3;4;5;6;7;8;9;a;b;c;d;e;f;g;h;i;j;l;m;n;o;p;q;r;s;t;u;x;z";

bool Contem(const std::string& s, const char* parte) { return s.find(parte) != std::string::npos; }

// The elements of a "DADOS" notification: D(1) is the first after the kind;
// an element the page left out (an empty last field) is empty.
struct TnDados {
  const TnTextosNotificacao& t;
  std::string D(std::size_t i) const { return i < t.size() ? t[i] : std::string(); }
  Variant Texto(std::size_t i) const { return Variant(D(i)); }
  // A month MM/YYYY as its first day; raises on a bad text.
  Variant Inicio(std::size_t i) const { return Variant::FromDate(pl::StrToDate("01/" + pl::Trim(D(i)))); }
  // The same, or no date when empty or unreadable.
  Variant Fim(std::size_t i) const {
    pl::TDateTime d = 0;
    const std::string s = pl::Trim(D(i));
    if (s.empty() || !pl::TryStrToDateTime("01/" + s, d)) return Variant();
    return Variant::FromDate(d);
  }
  Variant Inteiro(std::size_t i) const { return Variant(pl::StrToInt(pl::Trim(D(i)))); }
  Variant InteiroOuZero(std::size_t i) const { return pl::Trim(D(i)).empty() ? Variant(0) : Inteiro(i); }
  Variant InteiroOuNulo(std::size_t i) const { return pl::Trim(D(i)).empty() ? Variant() : Inteiro(i); }
  Variant Real(std::size_t i) const { return Variant(pl::StrToFloat(pl::Trim(D(i)))); }
  Variant InteiroComoReal(std::size_t i) const { return Variant(static_cast<double>(pl::StrToInt(pl::Trim(D(i))))); }
};

std::string Lista(std::initializer_list<const char*> colunas) {
  std::string r;
  for (const char* c : colunas) r += (r.empty() ? "" : ", ") + std::string(c);
  return r;
}
std::string Marcadores(std::size_t n) {
  std::string r;
  for (std::size_t i = 0; i < n; ++i) r += i ? ", %s" : "%s";
  return r;
}
std::string Inserir(const char* tabela, std::initializer_list<const char*> colunas) {
  return std::string("INSERT INTO ") + tabela + " (" + Lista(colunas) + ") VALUES (" + Marcadores(colunas.size()) +
         ")";
}
std::string DeletarRegistro(const char* tabela, std::initializer_list<const char*> chave) {
  std::string r = std::string("DELETE FROM ") + tabela + " WHERE ";
  bool primeiro = true;
  for (const char* c : chave) {
    r += (primeiro ? "" : " AND ") + std::string(c) + " = %s";
    primeiro = false;
  }
  return r;
}
std::string Deletar(const char* tabela) { return std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = %s"; }

#define PREFIXO "CODIGOEMPRESA", "SEQETAPA", "CODIGOETAPA"

}  // namespace

// --- staging statements -----------------------------------------------------------------------

std::string FormatarSqlImpPortaleSocial(const std::string& formato, const std::vector<Variant>& valores) {
  std::string r;
  std::size_t n = 0;
  for (std::size_t i = 0; i < formato.size(); ++i) {
    if (formato[i] == '%' && i + 1 < formato.size() && formato[i + 1] == 's') {
      if (n >= valores.size()) throw pl::Exception("Valores insuficientes para o comando da importação do portal.");
      r += pl::ValorParaSQL(valores[n++]);
      ++i;
    } else {
      r += formato[i];
    }
  }
  if (n != valores.size()) throw pl::Exception("Valores demais para o comando da importação do portal.");
  return r;
}

std::string TnMoxConstSqlImpPortaleSocialS1000::GetSqlDeletarS1000() { return Deletar("IMPPORTALESOCIALS1000"); }
std::string TnMoxConstSqlImpPortaleSocialS1000::GetSqlDeletarRegistroS1000() {
  return DeletarRegistro("IMPPORTALESOCIALS1000", {PREFIXO, "INICIOVALIDADE"});
}
std::string TnMoxConstSqlImpPortaleSocialS1000::GetSqlInserirS1000() {
  return Inserir("IMPPORTALESOCIALS1000",
                 {PREFIXO, "INICIOVALIDADE", "FIMVALIDADE", "NOMERAZAO", "CLASSTRIB", "INDCOOP", "INDCONSTR",
                  "INDDESFOLHA", "INDOPTREGELETRON", "INDENTED", "INDETT", "NRREGETT", "IDEMINLEI", "NRCERTIF",
                  "DTEMISCERTIF", "DTVENCCERTIF", "NRPROTRENOV", "DTPROTRENOV", "DTDOU", "PAGDOU", "NMCTT", "CPFCTT",
                  "FONEFIXO", "FONECEL", "EMAIL", "INDACORDOISENMULTA", "INDSITPJ", "GRUPO", "CNPJEFR", "NRSIAFI",
                  "INDSITPF", "IDEEFR", "SITUACAO"});
}

std::string TnMoxConstSqlImpPortaleSocialS1005::GetSqlDeletarS1005() { return Deletar("IMPPORTALESOCIALS1005"); }
std::string TnMoxConstSqlImpPortaleSocialS1005::GetSqlDeletarRegistroS1005() {
  return DeletarRegistro("IMPPORTALESOCIALS1005", {PREFIXO, "TPINSC", "NRINSC", "INICIOVALIDADE"});
}
std::string TnMoxConstSqlImpPortaleSocialS1005::GetSqlInserirS1005() {
  return Inserir("IMPPORTALESOCIALS1005",
                 {PREFIXO, "TPINSC", "INICIOVALIDADE", "FIMVALIDADE", "NRINSC", "NOMEESTAB", "CNAEPREP", "ALIQRAT",
                  "FAP", "PROCADMJUDRAT", "CODSUSPRAT", "TPPROCRAT", "PROCADMJUDFAP", "NRPROCRAT", "CODSUSPFAP",
                  "TPPROCFAP", "NRPROCFAP", "TPCAEPF", "INDSUBSTPATROBRA", "REGPT", "CONTAPR", "NRPROCJUDAPR",
                  "CONTENTED", "CONTPCD", "CONTCOTA", "CNPJRESP", "NRPROCJUDCOTA", "CODSUSPCOTA", "INDEMPRCONSTR",
                  "OBSERVACAO", "SITUACAO"});
}

std::string TnMoxConstSqlImpPortaleSocialS1020::GetSqlDeletarS1020() { return Deletar("IMPPORTALESOCIALS1020"); }
std::string TnMoxConstSqlImpPortaleSocialS1020::GetSqlDeletarRegistroS1020() {
  return DeletarRegistro("IMPPORTALESOCIALS1020", {PREFIXO, "CODLOTACAO", "INICIOVALIDADE"});
}
std::string TnMoxConstSqlImpPortaleSocialS1020::GetSqlInserirS1020() {
  return Inserir("IMPPORTALESOCIALS1020",
                 {PREFIXO, "CODLOTACAO", "INICIOVALIDADE", "FIMVALIDADE", "TPLOTACAO", "TPINSC", "NRINSC", "FPAS",
                  "CODTERCS", "CODTERCSSUSP", "TPINSCCONTRAT", "NRINSCCONTRAT", "TPINSCPROP", "NRINSCPROP",
                  "NRPROCJUD", "CODSUSP", "INDTPINSCEMPREG", "CNPJOPPORTUARIO", "SITUACAO"});
}

std::string TnMoxConstSqlImpPortaleSocialS1030::GetSqlDeletarS1030() { return Deletar("IMPPORTALESOCIALS1030"); }
std::string TnMoxConstSqlImpPortaleSocialS1030::GetSqlDeletarRegistroS1030() {
  return DeletarRegistro("IMPPORTALESOCIALS1030", {PREFIXO, "CODCARGO", "INICIOVALIDADE"});
}
std::string TnMoxConstSqlImpPortaleSocialS1030::GetSqlInserirS1030() {
  return Inserir("IMPPORTALESOCIALS1030", {PREFIXO, "CODCARGO", "INICIOVALIDADE", "FIMVALIDADE", "NOMECARGO", "CODCBO",
                                           "ACUMCARGO", "CONTAGEMESP", "DEDICEXCL", "NRLEI", "SITUACAO"});
}

std::string TnMoxConstSqlImpPortaleSocialS1040::GetSqlDeletarS1040() { return Deletar("IMPPORTALESOCIALS1040"); }
std::string TnMoxConstSqlImpPortaleSocialS1040::GetSqlDeletarRegistroS1040() {
  return DeletarRegistro("IMPPORTALESOCIALS1040", {PREFIXO, "CODFUNCAO", "INICIOVALIDADE"});
}
std::string TnMoxConstSqlImpPortaleSocialS1040::GetSqlInserirS1040() {
  return Inserir("IMPPORTALESOCIALS1040",
                 {PREFIXO, "CODFUNCAO", "INICIOVALIDADE", "FIMVALIDADE", "NOMEFUNCAO", "CODCBO", "COMPLEMENTO1",
                  "COMPLEMENTO2", "INDFUNCAOCONF", "OBSERVACAO", "SITUACAO"});
}

// --- shared ---------------------------------------------------------------------------------

TnMoxDPImportacaoeSocialEventoTabela::TnMoxDPImportacaoeSocialEventoTabela(pl::TnWebHost* chrome, int codigoEmpresa,
                                                                           std::uint8_t tipo)
    : TnMoxDPImportacaoeSocialEventoBase(chrome, codigoEmpresa) {
  FTipoEvento = tipo;
  FEhImplementaTratamentoErro = true;
}

void TnMoxDPImportacaoeSocialEventoTabela::ProximoRegistro() {
  --FQuantidadeRegistrosRestantes;
  ExecutarJS(JSProximoRegistro(std::to_string(FQuantidadeRegistrosRestantes)));
}

void TnMoxDPImportacaoeSocialEventoTabela::AdicionarComandoSql(const TnTextosNotificacao& textos) {
  TnMoxDPImportacaoeSocialEventoBase::AdicionarComandoSql(textos);
  TnRegistroPortaleSocial r = Converter(textos);
  const std::vector<Variant> prefixo{Variant(FCodigoEmpresa),
                                     Variant(ControleImpPortaleSocialEtapa().PegarSeqEtapa(FTipoEvento)),
                                     Variant(static_cast<int>(FTipoEvento))};
  auto comPrefixo = [&](const std::vector<Variant>& v) {
    std::vector<Variant> t = prefixo;
    t.insert(t.end(), v.begin(), v.end());
    return t;
  };
  r.Valores.emplace_back(1);
  const TnSqlImpPortaleSocial sql = Sql();
  // Converted in full before anything is added: a bad record adds nothing.
  std::string deletarRegistro = FormatarSqlImpPortaleSocial(sql.DeletarRegistro, comPrefixo(r.Chave));
  std::string inserir = FormatarSqlImpPortaleSocial(sql.Inserir, comPrefixo(r.Valores));
  if (FListaComandos.empty()) FListaComandos.push_back(FormatarSqlImpPortaleSocial(sql.Deletar, {Variant(FCodigoEmpresa)}));
  FListaComandos.push_back(std::move(deletarRegistro));
  FListaComandos.push_back(std::move(inserir));
}

// --- S-1000 ---------------------------------------------------------------------------------

TnMoxDPImportacaoeSocialEventoS1000::TnMoxDPImportacaoeSocialEventoS1000(pl::TnWebHost* chrome, int codigoEmpresa)
    : TnMoxDPImportacaoeSocialEventoTabela(chrome, codigoEmpresa, static_cast<std::uint8_t>(TnImpPortaleSocialEtapas::S1000)) {}

void TnMoxDPImportacaoeSocialEventoS1000::DoDocumentComplete(const std::string& endereco) {
  if (Contem(endereco, "/portal/Empregador/CadastroCompleto/Listagem")) {
    if (FQuantidadeRegistrosRestantes == 0)
      ExecutarJS(JS::GetJSQuantidadeRegistrosS1000());
    else if (FQuantidadeRegistrosRestantes == 1)
      NotificarFimDoEvento();
    else
      ProximoRegistro();
  } else if (Contem(endereco, "/portal/Empregador/CadastroCompleto/Visualizar")) {
    ExecutarJS(JS::GetJSBotaoExibirCompleto());
    ExecutarJS(JS::GetJSBotaoEditar());
    ExecutarJS(JS::GetJSDadosS1000());
  } else if (Contem(endereco, "/portal/Empregador/CadastroCompleto")) {
    ExecutarJS(JS::GetJSBotaoHistoricoS1000());
  } else if (Contem(endereco, "/portal/ConsultaObrigatoriedade")) {
    ExecutarJS(JS::GetJSGrupoS1000());
  }
}

void TnMoxDPImportacaoeSocialEventoS1000::DoNotificar(const TnTextosNotificacao& textos) {
  const std::string tipo = textos.empty() ? std::string() : textos[0];
  const TnDados d{textos};
  if (tipo == "FIM_EVENTO") {
    ExecutarJS(JS::GetJSAcessarGrupoS1000());
  } else if (tipo == "GRUPO") {
    FGrupo = d.Inteiro(1).AsInteger();
    ExecutarJS(JS::GetJSAcessarInicioS1000());
  } else if (tipo == "QTDE_REGISTROS") {
    FQuantidadeRegistrosRestantes = d.Inteiro(1).AsInteger();
    ProximoRegistro();
  } else if (tipo == "DADOS") {
    AdicionarComandoSql(textos);
    SubQuantidadeTentativasErro();
    ExecutarJS(JS::GetJSBotaoCancelar());
  } else if (tipo == "TEMPOESTOURADO") {
    ++FQuantidadeRegistrosRestantes;
    ExecutarJS(JS::GetJSAcessarInicioS1000());
  }
}

TnRegistroPortaleSocial TnMoxDPImportacaoeSocialEventoS1000::Converter(const TnTextosNotificacao& textos) const {
  const TnDados d{textos};
  TnRegistroPortaleSocial r;
  r.Chave = {d.Inicio(1)};
  r.Valores = {d.Inicio(1), d.Fim(2), d.Texto(3), d.Texto(4), d.Inteiro(5), d.Texto(6), d.Inteiro(7)};
  for (std::size_t i = 8; i <= 24; ++i) r.Valores.push_back(d.Texto(i));
  r.Valores.insert(r.Valores.end(), {d.InteiroOuZero(25), d.InteiroOuZero(26), Variant(FGrupo), d.Texto(27),
                                     d.Texto(28), d.Inteiro(29), d.Texto(30)});
  return r;
}

TnSqlImpPortaleSocial TnMoxDPImportacaoeSocialEventoS1000::Sql() const {
  using S = TnMoxConstSqlImpPortaleSocialS1000;
  return {S::GetSqlDeletarS1000(), S::GetSqlDeletarRegistroS1000(), S::GetSqlInserirS1000()};
}

std::string TnMoxDPImportacaoeSocialEventoS1000::JSProximoRegistro(const std::string& indice) const {
  return JS::GetJSProximoRegistroS1000(indice);
}

// --- S-1005 ---------------------------------------------------------------------------------

TnMoxDPImportacaoeSocialEventoS1005::TnMoxDPImportacaoeSocialEventoS1005(pl::TnWebHost* chrome, int codigoEmpresa)
    : TnMoxDPImportacaoeSocialEventoTabela(chrome, codigoEmpresa, static_cast<std::uint8_t>(TnImpPortaleSocialEtapas::S1005)) {}

void TnMoxDPImportacaoeSocialEventoS1005::FiltrarPassagem() {
  FEhFiltrado = true;
  ExecutarJS(FEhFimCNPJ ? JS::GetJSAcessarTodosCNOS1005() : JS::GetJSAcessarTodosCNPJS1005());
}

void TnMoxDPImportacaoeSocialEventoS1005::FimDaPassagem() {
  if (FEhFimCNPJ) {
    NotificarFimDoEvento();
    return;
  }
  FEhFimCNPJ = true;
  FEhFiltrado = false;
  FQuantidadeRegistrosRestantes = 0;
  FiltrarPassagem();
}

void TnMoxDPImportacaoeSocialEventoS1005::DoDocumentComplete(const std::string& endereco) {
  if (Contem(endereco, "/portal/EstabelecimentoObra/CadastroCompleto/Visualizar")) {
    ExecutarJS(JS::GetJSBotaoExibirCompleto());
    ExecutarJS(JS::GetJSBotaoEditar());
    ExecutarJS(JS::GetJSDadosS1005());
  } else if (Contem(endereco, "/portal/EstabelecimentoObra/CadastroCompleto")) {
    if (FQuantidadeRegistrosRestantes == 0) {
      if (FEhFiltrado)
        ExecutarJS(JS::GetJSQuantidadeRegistrosS1005());
      else
        FiltrarPassagem();
    } else if (FQuantidadeRegistrosRestantes == 1) {
      FimDaPassagem();
    } else if (FEhFiltrado || FQuantidadeRegistrosRestantes < 0) {
      ProximoRegistro();
    } else {
      FiltrarPassagem();
    }
  }
}

void TnMoxDPImportacaoeSocialEventoS1005::DoNotificar(const TnTextosNotificacao& textos) {
  const std::string tipo = textos.empty() ? std::string() : textos[0];
  const TnDados d{textos};
  if (tipo == "FIM_EVENTO") {
    ExecutarJS(JS::GetJSAcessarInicioS1005());
  } else if (tipo == "DADOS") {
    AdicionarComandoSql(textos);
    SubQuantidadeTentativasErro();
    ExecutarJS(JS::GetJSBotaoVoltar());
  } else if (tipo == "QTDE_REGISTROS") {
    if (d.D(1) != "0") {
      FQuantidadeRegistrosRestantes = d.Inteiro(1).AsInteger();
      ProximoRegistro();
    } else {
      FimDaPassagem();
    }
  } else if (tipo == "POSICAO_REGISTRO_INVALIDA") {
    ProximoRegistro();
  } else if (tipo == "TEMPOESTOURADO") {
    ++FQuantidadeRegistrosRestantes;
    FEhFiltrado = false;
    ExecutarJS(JS::GetJSAcessarInicioS1005());
  }
}

TnRegistroPortaleSocial TnMoxDPImportacaoeSocialEventoS1005::Converter(const TnTextosNotificacao& textos) const {
  const TnDados d{textos};
  TnRegistroPortaleSocial r;
  r.Chave = {d.Inteiro(1), d.Texto(2), d.Inicio(4)};
  r.Valores = {d.Inteiro(1),        d.Inicio(4),        d.Fim(5),           d.Texto(2),         d.Texto(3),
               d.Texto(6),          d.InteiroComoReal(7), d.Real(8),        d.Texto(9),         d.InteiroOuZero(10),
               d.InteiroOuZero(11), d.Texto(12),        d.Texto(13),        d.InteiroOuZero(14), d.InteiroOuZero(15),
               d.Texto(16),         d.Texto(17),        d.InteiroOuZero(18), d.InteiroOuZero(19), d.InteiroOuZero(20),
               d.Texto(21),         d.InteiroOuZero(22), d.InteiroOuZero(23), d.InteiroOuZero(24), d.Texto(25),
               d.Texto(26),         d.Texto(27),        d.Inteiro(28),      d.Texto(29)};
  return r;
}

TnSqlImpPortaleSocial TnMoxDPImportacaoeSocialEventoS1005::Sql() const {
  using S = TnMoxConstSqlImpPortaleSocialS1005;
  return {S::GetSqlDeletarS1005(), S::GetSqlDeletarRegistroS1005(), S::GetSqlInserirS1005()};
}

std::string TnMoxDPImportacaoeSocialEventoS1005::JSProximoRegistro(const std::string& indice) const {
  return JS::GetJSProximoRegistroS1005(indice);
}

// --- code discovery ---------------------------------------------------------------------------

TnMoxDPImportacaoeSocialEventoCodigos::TnMoxDPImportacaoeSocialEventoCodigos(pl::TnWebHost* chrome, int codigoEmpresa,
                                                                             std::uint8_t tipo)
    : TnMoxDPImportacaoeSocialEventoTabela(chrome, codigoEmpresa, tipo), FValoresFiltro(kCaracteresFiltro) {}

void TnMoxDPImportacaoeSocialEventoCodigos::ProximoCaractere() {
  ExecutarJS(JSFiltrarCodigos(TnMoxImportacaoeSocialUtil::Pop(FValoresFiltro)));
}

void TnMoxDPImportacaoeSocialEventoCodigos::FiltrarProximoCodigo() {
  FEhFiltrado = true;
  if (!FCodigosCargo.empty()) FProxFiltro = FCodigosCargo.begin()->first;
  ExecutarJS(JSFiltrarRegistro(FProxFiltro));
}

void TnMoxDPImportacaoeSocialEventoCodigos::FimDoCodigo() {
  if (FCodigosCargo.empty()) {
    NotificarFimDoEvento();
    return;
  }
  FEhFiltrado = false;
  FQuantidadeRegistrosRestantes = 0;
  SubQuantidadeTentativasErro();
  FCodigosCargo.erase(FProxFiltro);
  FiltrarProximoCodigo();
}

void TnMoxDPImportacaoeSocialEventoCodigos::NaListagem() {
  if (FQuantidadeRegistrosRestantes == 0) {
    if (FEhFiltrado)
      ExecutarJS(JSQuantidadeRegistros());
    else
      FiltrarProximoCodigo();
  } else if (FQuantidadeRegistrosRestantes == 1) {
    FimDoCodigo();
  } else {
    ProximoRegistro();
  }
}

void TnMoxDPImportacaoeSocialEventoCodigos::DoDocumentComplete(const std::string& endereco) {
  const TnPaginas p = Paginas();
  if (Contem(endereco, p.AutoComplete.c_str()))
    ExecutarJS(JSGetCodigos());
  else if (Contem(endereco, p.Visualizar.c_str()))
    ExecutarJS(JSDados());
  else if (Contem(endereco, p.Listagem.c_str()))
    NaListagem();
}

void TnMoxDPImportacaoeSocialEventoCodigos::DoNotificar(const TnTextosNotificacao& textos) {
  const std::string tipo = textos.empty() ? std::string() : textos[0];
  if (tipo == "FIM_EVENTO") {
    ProximoCaractere();
  } else if (tipo == "CODIGOS" || tipo == "SEM_CODIGOS") {
    if (tipo == "CODIGOS") {
      std::string lista = textos.size() > 1 ? textos[1] : std::string();
      while (!lista.empty()) {
        const std::string c = TnMoxImportacaoeSocialUtil::Pop(lista);
        if (!c.empty()) FCodigosCargo.emplace(c, true);
      }
    }
    if (!FValoresFiltro.empty())
      ProximoCaractere();
    else
      ExecutarJS(JSAcessarInicio());
  } else {
    NotificarRegistro(tipo, textos);
  }
}

void TnMoxDPImportacaoeSocialEventoCodigos::NotificarRegistro(const std::string& tipo,
                                                             const TnTextosNotificacao& textos) {
  const TnDados d{textos};
  if (tipo == "DADOS") {
    AdicionarComandoSql(textos);
    ExecutarJS(JS::GetJSBotaoVoltar());
  } else if (tipo == "QTDE_REGISTROS") {
    if (d.D(1) != "0") {
      FQuantidadeRegistrosRestantes = d.Inteiro(1).AsInteger();
      ProximoRegistro();
    } else {
      FimDoCodigo();
    }
  } else if (tipo == "POSICAO_REGISTRO_INVALIDA") {
    ProximoRegistro();
  } else if (tipo == "TEMPOESTOURADO") {
    FEhFiltrado = false;
    FQuantidadeRegistrosRestantes = 0;
    ExecutarJS(JSAcessarInicio());
  }
}

namespace {
TnRegistroPortaleSocial ConverterCodigoNove(const TnTextosNotificacao& textos) {
  const TnDados d{textos};
  TnRegistroPortaleSocial r;
  r.Chave = {d.Texto(1), d.Inicio(2)};
  r.Valores = {d.Texto(1), d.Inicio(2), d.Fim(3),    d.Texto(4),  d.Texto(5),
               d.Texto(6), d.Texto(7),  d.Inteiro(8), d.Texto(9)};
  return r;
}
}  // namespace

// --- S-1020 ---------------------------------------------------------------------------------

TnMoxDPImportacaoeSocialEventoS1020::TnMoxDPImportacaoeSocialEventoS1020(pl::TnWebHost* chrome, int codigoEmpresa)
    : TnMoxDPImportacaoeSocialEventoCodigos(chrome, codigoEmpresa, static_cast<std::uint8_t>(TnImpPortaleSocialEtapas::S1020)) {}

TnMoxDPImportacaoeSocialEventoCodigos::TnPaginas TnMoxDPImportacaoeSocialEventoS1020::Paginas() const {
  return {"/portal/Lotacao/CadastroCompleto/RecuperarListaLotacoesAutoComplete?filtro",
          "/portal/Lotacao/CadastroCompleto/Visualizar", "/portal/Lotacao/CadastroCompleto"};
}
std::string TnMoxDPImportacaoeSocialEventoS1020::JSFiltrarCodigos(const std::string& c) const {
  return JS::GetJSFiltrarCodigosS1020(c);
}
std::string TnMoxDPImportacaoeSocialEventoS1020::JSGetCodigos() const { return JS::GetJSGetCodigosS1020(); }
std::string TnMoxDPImportacaoeSocialEventoS1020::JSAcessarInicio() const { return JS::GetJSAcessarInicioS1020(); }
std::string TnMoxDPImportacaoeSocialEventoS1020::JSFiltrarRegistro(const std::string& c) const {
  return JS::GetJSFiltrarRegistroS1020(c);
}
std::string TnMoxDPImportacaoeSocialEventoS1020::JSQuantidadeRegistros() const {
  return JS::GetJSQuantidadeRegistrosS1020();
}
std::string TnMoxDPImportacaoeSocialEventoS1020::JSDados() const { return JS::GetJSDadosS1020(); }
std::string TnMoxDPImportacaoeSocialEventoS1020::JSProximoRegistro(const std::string& i) const {
  return JS::GetJSProximoRegistroS1020(i);
}
TnRegistroPortaleSocial TnMoxDPImportacaoeSocialEventoS1020::Converter(const TnTextosNotificacao& textos) const {
  const TnDados d{textos};
  TnRegistroPortaleSocial r;
  r.Chave = {d.Texto(1), d.Inicio(2)};
  r.Valores = {d.Texto(1),  d.Inicio(2),  d.Fim(3),           d.Inteiro(4),  d.InteiroOuNulo(5),  d.Texto(6),
               d.Texto(7),  d.Texto(8),   d.Texto(9),         d.InteiroOuNulo(10), d.Texto(11), d.InteiroOuNulo(12),
               d.Texto(13), d.Texto(14),  d.Texto(15),        d.Inteiro(16), d.Texto(17)};
  return r;
}
TnSqlImpPortaleSocial TnMoxDPImportacaoeSocialEventoS1020::Sql() const {
  using S = TnMoxConstSqlImpPortaleSocialS1020;
  return {S::GetSqlDeletarS1020(), S::GetSqlDeletarRegistroS1020(), S::GetSqlInserirS1020()};
}

// --- S-1040 ---------------------------------------------------------------------------------

TnMoxDPImportacaoeSocialEventoS1040::TnMoxDPImportacaoeSocialEventoS1040(pl::TnWebHost* chrome, int codigoEmpresa)
    : TnMoxDPImportacaoeSocialEventoCodigos(chrome, codigoEmpresa, static_cast<std::uint8_t>(TnImpPortaleSocialEtapas::S1040)) {}

TnMoxDPImportacaoeSocialEventoCodigos::TnPaginas TnMoxDPImportacaoeSocialEventoS1040::Paginas() const {
  return {"/portal/Funcao/CadastroCompleto/RecuperarListaFuncoesAutoComplete?filtro",
          "/portal/Funcao/CadastroCompleto/Visualizar", "/portal/Funcao/CadastroCompleto"};
}
std::string TnMoxDPImportacaoeSocialEventoS1040::JSFiltrarCodigos(const std::string& c) const {
  return JS::GetJSFiltrarCodigosS1040(c);
}
std::string TnMoxDPImportacaoeSocialEventoS1040::JSGetCodigos() const { return JS::GetJSGetCodigosS1040(); }
std::string TnMoxDPImportacaoeSocialEventoS1040::JSAcessarInicio() const { return JS::GetJSAcessarInicioS1040(); }
std::string TnMoxDPImportacaoeSocialEventoS1040::JSFiltrarRegistro(const std::string& c) const {
  return JS::GetJSFiltrarRegistroS1040(c);
}
std::string TnMoxDPImportacaoeSocialEventoS1040::JSQuantidadeRegistros() const {
  return JS::GetJSQuantidadeRegistrosS1040();
}
std::string TnMoxDPImportacaoeSocialEventoS1040::JSDados() const { return JS::GetJSDadosS1040(); }
std::string TnMoxDPImportacaoeSocialEventoS1040::JSProximoRegistro(const std::string& i) const {
  return JS::GetJSProximoRegistroS1040(i);
}
TnRegistroPortaleSocial TnMoxDPImportacaoeSocialEventoS1040::Converter(const TnTextosNotificacao& textos) const {
  return ConverterCodigoNove(textos);
}
TnSqlImpPortaleSocial TnMoxDPImportacaoeSocialEventoS1040::Sql() const {
  using S = TnMoxConstSqlImpPortaleSocialS1040;
  return {S::GetSqlDeletarS1040(), S::GetSqlDeletarRegistroS1040(), S::GetSqlInserirS1040()};
}

// --- S-1030 ---------------------------------------------------------------------------------

TnMoxDPImportacaoeSocialEventoS1030::TnMoxDPImportacaoeSocialEventoS1030(pl::TnWebHost* chrome, int codigoEmpresa)
    : TnMoxDPImportacaoeSocialEventoCodigos(chrome, codigoEmpresa, static_cast<std::uint8_t>(TnImpPortaleSocialEtapas::S1030)) {}

TnMoxDPImportacaoeSocialEventoCodigos::TnPaginas TnMoxDPImportacaoeSocialEventoS1030::Paginas() const {
  return {"/portal/Cargo/CadastroCompleto/RecuperarListaCargosAutoComplete?filtro",
          "/portal/Cargo/CadastroCompleto/Visualizar", "/portal/Cargo/CadastroCompleto"};
}
std::string TnMoxDPImportacaoeSocialEventoS1030::JSFiltrarCodigos(const std::string& c) const {
  return JS::GetJSFiltrarCodigosS1030(c);
}
std::string TnMoxDPImportacaoeSocialEventoS1030::JSGetCodigos() const { return JS::GetJSGetCodigosS1030(); }
std::string TnMoxDPImportacaoeSocialEventoS1030::JSAcessarInicio() const { return JS::GetJSAcessarInicioS1030(); }
std::string TnMoxDPImportacaoeSocialEventoS1030::JSFiltrarRegistro(const std::string& c) const {
  return JS::GetJSFiltrarRegistroS1030(c);
}
std::string TnMoxDPImportacaoeSocialEventoS1030::JSDados() const { return JS::GetJSDadosS1030(); }
std::string TnMoxDPImportacaoeSocialEventoS1030::JSProximoRegistro(const std::string&) const {
  return JS::GetJSProximoRegistroS1030();
}
TnRegistroPortaleSocial TnMoxDPImportacaoeSocialEventoS1030::Converter(const TnTextosNotificacao& textos) const {
  return ConverterCodigoNove(textos);
}
TnSqlImpPortaleSocial TnMoxDPImportacaoeSocialEventoS1030::Sql() const {
  using S = TnMoxConstSqlImpPortaleSocialS1030;
  return {S::GetSqlDeletarS1030(), S::GetSqlDeletarRegistroS1030(), S::GetSqlInserirS1030()};
}

void TnMoxDPImportacaoeSocialEventoS1030::NaListagem() {
  if (FEhFiltrado)
    ExecutarJS(JS::GetJSProximoRegistroS1030());
  else
    FiltrarProximoCodigo();
}

void TnMoxDPImportacaoeSocialEventoS1030::NotificarRegistro(const std::string& tipo,
                                                           const TnTextosNotificacao& textos) {
  if (tipo == "DADOS") {
    AdicionarComandoSql(textos);
    if (!FCodigosCargo.empty()) {
      FEhFiltrado = false;
      SubQuantidadeTentativasErro();
      FCodigosCargo.erase(FProxFiltro);
      ExecutarJS(JS::GetJSBotaoVoltar());
    } else {
      NotificarFimDoEvento();
    }
  } else if (tipo == "TEMPOESTOURADO") {
    FEhFiltrado = false;
    ExecutarJS(JS::GetJSAcessarInicioS1030());
  }
}

}  // namespace staffdesk
