/*
 * Builds the FROM and WHERE text shared by the queries over calculated voucher days, and indexes
 * an opened cursor by two numeric columns. Callers put their own SELECT before the text and GROUP
 * BY after it, then index the result once and position it by key as often as needed.
 */
#include "staffdesk/providerfiles/transport/BaseDiasValeTransporte.h"

#include <cmath>

namespace vt {

// `juncoes` may use FP only when comPessoa is true. `filtro` directly follows a closing
// parenthesis, so it must begin with a space and AND. With transfers on days 10 and 20 and a
// period ending on day 15, the workplace of day 10 is taken.
std::string FromDiasValeTransporte(bool comPessoa, const std::string& juncoes, const std::string& filtro) {
  return std::string(" FROM FUNCCONTRATO FC ") +
         (comPessoa ? "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA " : "") +
         "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB "
         "JOIN QTDEVTRANSP QVT ON QVT.CODIGOEMPRESA = FC.CODIGOEMPRESA AND QVT.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "JOIN ESCALAVTDET EVTD ON EVTD.CODIGOESCVT = QVT.CODIGOESCVT "
         "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = EVTD.CODIGOLINHAVT "
         "JOIN QTDEVTRANSPDET QVTD ON QVTD.CODIGOEMPRESA = QVT.CODIGOEMPRESA AND QVTD.CODIGOFUNCCONTR = "
         "QVT.CODIGOFUNCCONTR AND QVTD.CODIGOLINHAVT = LP.CODIGOLINHAVT AND QVTD.COMPET = QVT.COMPET "
         "LEFT JOIN OUTRAEMPEMP OEMP ON OEMP.CODIGOEMPRESA = QVT.CODIGOEMPRESA AND OEMP.CODIGOOUTEMP = "
         "LP.CODIGOOUTEMP " +
         juncoes +
         " WHERE QVTD.DATA BETWEEN :PDATAINICIAL AND :PDATAFINAL AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) "
         "FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR AND FL2.DATATRANSF <= :PDATAFINAL)" +
         filtro;
}

namespace {
long long Chave(pl::TField* f) { return f->IsNull() ? 0 : static_cast<long long>(std::llround(f->AsFloat())); }
}  // namespace

void TIndiceChave::Indexar(pl::TnClientDataSet& cds, const char* coluna1, const char* coluna2) {
  linhas_.clear();
  pl::TField* a = cds.FieldByName(coluna1);
  pl::TField* b = cds.FieldByName(coluna2);
  // emplace ignores a key already present, so the first row in cursor order wins; the row numbers
  // hold only while the cursor keeps its rows and order.
  for (cds.First(); !cds.Eof(); cds.Next()) linhas_.emplace(std::make_pair(Chave(a), Chave(b)), cds.RecNo());
  cds.First();
}

// On a miss the cursor stays on its previous row, so test the result before reading fields.
bool TIndiceChave::Posicionar(pl::TnClientDataSet& cds, long long chave1, long long chave2) const {
  const auto it = linhas_.find({chave1, chave2});
  if (it == linhas_.end()) return false;
  cds.SetRecNo(it->second);
  return true;
}

}  // namespace vt
